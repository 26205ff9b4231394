// For effects that draw a picture pixel by pixel.
#pragma once

#include <array>

#include "media/graphics/picture.h"
#include "media/graphics/row_kernels.h"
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

/// A value for each row that is drawn.
using RowTable = std::array<int32_t, kScreenHeight>;

/// The rows, each of them whole, that are level with the screen when the picture lies at
/// `position`.
inline Placement ClipRowsToScreen(const CPicture& picture, Point position) {
  const Rect rows = ClipRectToScreen({0, position.y, kScreenWidth, picture.GetHeight()});
  return {{position.x, rows.y}, {0, rows.y - position.y, picture.GetWidth(), rows.h}};
}

/// Blends one row of a picture with colours and a mask over the screen, its first pixel at `at`.
inline void BlendPictureRow(const CPicture& picture, int row, Point at, MaskRule rule) {
  const Rect span = ClipRectToScreen(Rect::At(at, {picture.GetWidth(), 1}));
  if (span.IsEmpty()) return;
  const int skipped = span.x - at.x;
  MaskBlendRow(GetScreenRow(span.y) + span.x, picture.GetRow(row) + skipped,
               picture.GetMaskRow(row) + skipped, rule, span.w);
}

}  // namespace hextale
