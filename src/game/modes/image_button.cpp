/*
 * Implements a button whose state selects the frame to draw, the shape to hit and the caption's
 * colour. Update turns mouse input into state changes, SetState marks real changes for redrawing,
 * and Draw clears that mark.
 */
#include "game/modes/image_button.h"

#include "base/text.h"
#include "game/modes/button_cells.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"
#include "media/text/text_printer.h"

namespace hextale {
namespace {

constexpr size_t kMaxCaptionBytes = 255;
constexpr int kCaptionSize = 16;
/// By state.
constexpr Rgb kCaptionColors[] = {
    {205, 188, 160}, {255, 246, 232}, {255, 255, 255}, {124, 106, 93}};

struct CaptionFit {
  int spacing = 0;
  int indent = 0;
};

/// Spreads captions of four and five two-byte characters to the width of one of six.
CaptionFit FitCaption(std::string_view caption) {
  // Counts bytes in pairs: a caption of 8 bytes has four characters and gets the wider spacing and
  // an indent.
  switch (caption.size() / 2) {
    case 4:
      return {.spacing = 5, .indent = 9};
    case 5:
      return {.spacing = 3};
    default:
      return {};
  }
}

}  // namespace

// Keeps pointers to the picture, cell and printer, which must outlive the button. The panel is
// read just here, so moving it or the cell later does not move the button.
CImageButton::CImageButton(const CPicture& picture, const ButtonCell& cell, const ButtonCell* panel,
                           const CTextPrinter& printer)
    : picture_(&picture),
      cell_(&cell),
      printer_(&printer),
      position_(cell.GetPosition() + (panel ? panel->GetPosition() : Point{})) {}

void CImageButton::SetCaption(std::string_view caption, Point offset) {
  caption_ = CutText(caption, kMaxCaptionBytes);
  captionOffset_ = offset;
  needsRedraw_ = true;
}

void CImageButton::SetState(State state) {
  if (state != state_) needsRedraw_ = true;
  state_ = state;
}

void CImageButton::Unpress() {
  if (IsPressed()) SetState(State::kIdle);
}

bool CImageButton::HitTest(Point point) const {
  // A button not yet set up has no picture either, so the cell must be tested before the picture
  // is touched.
  if (!cell_ || !Rect::At(position_, cell_->rect.GetSize()).Contains(point)) return false;
  if (!picture_->IsValid()) return true;
  // Every row of frames has the shape of the top one.
  const Point frame{cell_->rect.w * static_cast<int>(state_), 0};
  return picture_->HitTest(frame + point - position_);
}

bool CImageButton::Update(Point mouse, bool moved, bool clicked) {
  const bool hit = HitTest(mouse);
  // The order lets one call go from idle through hover to pressed when the mouse moves onto the
  // button and clicks in the same frame.
  if (moved && hit && state_ == State::kIdle) SetState(State::kHover);
  if (moved && !hit && state_ == State::kHover) SetState(State::kIdle);
  if (clicked && state_ == State::kHover) SetState(State::kPressed);
  return hit;
}

bool CImageButton::Draw(bool force) {
  if (!cell_ || !(force || needsRedraw_)) return false;
  PutLayoutCell(*picture_, *cell_, position_, static_cast<int>(state_));
  if (!caption_.empty()) DrawCaption();
  // A forced draw leaves reporting the changed area to the caller, but still clears the redraw
  // mark.
  if (!force) AddUpdateRect(Rect::At(position_, cell_->rect.GetSize()));
  needsRedraw_ = false;
  return true;
}

void CImageButton::DrawCaption() const {
  const CaptionFit fit = FitCaption(caption_);
  // A pressed button's caption moves one pixel right and down.
  const int sunk = IsPressed() ? 1 : 0;
  printer_->Print(position_ + captionOffset_ + Point{fit.indent + sunk, sunk}, caption_,
                  {.size = kCaptionSize,
                   .color = kCaptionColors[static_cast<int>(state_)],
                   .spacing = fit.spacing});
}

}  // namespace hextale
