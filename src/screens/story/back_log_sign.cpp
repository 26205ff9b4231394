/*
 * Draws a sign in the richest form that its members allow, and steps or rewinds its animation if
 * it has one.
 */
#include "screens/story/back_log_sign.h"

#include "media/graphics/picture.h"

namespace hextale {

void BackLogSign::Print(const CTextPrinter& printer, const TextStyle& style, bool lit,
                        Point offset) const {
  const Point at = area.Origin() + offset;
  if (!picture) {
    printer.Print(at, text, style);
  } else if (!anime) {
    picture->Put(at, Rect::At({}, area.GetSize()), /*transparent=*/true);
  } else {
    // Only this form uses `lit`: a sign 24 wide takes its lit look from x 24.
    anime->Print(*picture, at, Rect::At({lit ? area.w : 0, 0}, area.GetSize()), {0, area.h});
  }
}

void BackLogSign::Advance() {
  if (anime) anime->Advance();
}

void BackLogSign::Rewind() {
  if (anime) anime->SetCount(0);
}

}  // namespace hextale
