/*
 * Draws the cursor and the completion figure of the gallery screens, and keeps track of the picked
 * item. A screen passes the item under the mouse to Hover, calls Choose on a click, counts the
 * blinking down, draws where NeedsPrint says so and ends with MarkPrinted, against which the next
 * frame is compared.
 */
#include "screens/extras/gallery_parts.h"

#include <utility>

#include "media/graphics/picture.h"
#include "media/graphics/primitives.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

constexpr int kPercentDigits = 3;
constexpr int kBlinkFrames = 8;

}  // namespace

void GalleryCursor::Print(const Rect& area) const {
  if (mode == kBox) FillBoxTranslucent(area, color, percent);
  if (mode != kPicture) return;
  const Rect source = Rect::At({}, area.GetSize());
  if (printType == kTransparent) picture->Put(area.Origin(), source, /*transparent=*/true);
  if (printType == kTranslucent) picture->PutTranslucent(area.Origin(), source, percent);
  if (printType == kAdditive) picture->PutAdd(area.Origin(), source);
}

PercentDisplay::PercentDisplay(const CPicture& font, Point position, Size digitSize, int advance,
                               bool withSign)
    : printer_(CNumberPrinter(
          {.font = &font, .digitSize = digitSize, .digits = kPercentDigits, .advance = advance})),
      position_(position),
      withSign_(withSign) {}

void PercentDisplay::Print(int percent, Point offset) const {
  if (!printer_) return;
  const Point at = position_ + offset;
  printer_->Print(at, percent);
  if (!withSign_) return;
  // The sign takes a fourth place: with an advance of 16 it stands 48 to the right of the first
  // place.
  printer_->PrintDigit(at + Point{kPercentDigits * printer_->GetAdvance(), 0},
                       CNumberPrinter::kPercent);
}

bool GalleryPick::Hover(int item) {
  countdown_.reset();
  return std::exchange(item_, item) != item;
}

void GalleryPick::Choose() { countdown_ = kBlinkFrames; }

bool GalleryPick::NeedsPrint(int item) const {
  return IsFullRedraw() || IsLit(item) != (item == printedLit_);
}

int GalleryPick::GetLitItem() const {
  // Choose sets 8, so with kDarkFirst the counts 8, 6, 4 and 2 are dark and 7, 5, 3 and 1 are lit.
  if (!countdown_) return item_;
  const bool isLikeFirstFrame = (kBlinkFrames - *countdown_) % 2 == 0;
  return isLikeFirstFrame == (blink_ == Blink::kLitFirst) ? item_ : kNoGalleryItem;
}

}  // namespace hextale
