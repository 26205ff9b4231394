// For effects that draw a picture pixel by pixel.
#pragma once

#include "media/graphics/picture.h"
#include "media/graphics/screen.h"

namespace hextale {

/// The part of one row of a picture that is on the screen.
struct VisibleRow {
  Point onScreen;  ///< Of its first pixel.
  Point inPicture;
  int count;
  Pixel* screen;
  const Pixel* pixels;
  const uint8_t* mask;  ///< Null for a picture without one.
};

/// Calls `draw(const VisibleRow&)` from top to bottom, for a picture that is not paletted and lies
/// whole at `position`.
template <class Draw>
void ForEachVisibleRow(const CPicture& picture, Point position, Draw draw) {
  const Rect area = ClipRectToScreen(Rect::At(position, picture.GetSize()));
  for (int y = area.y; y < area.Bottom(); ++y) {
    const Point onScreen{area.x, y};
    const Point inPicture = onScreen - position;
    draw(VisibleRow{onScreen, inPicture, area.w, GetScreenRow(y) + area.x,
                    picture.GetRow(inPicture.y) + inPicture.x,
                    picture.HasMask() ? picture.GetMaskRow(inPicture.y) + inPicture.x : nullptr});
  }
}

}  // namespace hextale
