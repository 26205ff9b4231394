/*
 * Fills, mixes or shifts the colours of boxes and ellipses directly on the screen. ForEachRow
 * clips a box and passes its visible rows to a row kernel. An ellipse is split into boxes one row
 * high, which take the same path.
 */
#include "media/graphics/primitives.h"

#include <cmath>

#include "base/arithmetic.h"
#include "media/graphics/row_kernels.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

template <typename DrawRow>
void ForEachRow(const Rect& box, DrawRow drawRow) {
  const Rect visible = ClipRectToScreen(box);
  for (int y = visible.y; y < visible.Bottom(); ++y)
    drawRow(GetScreenRow(y) + visible.x, visible.w);
}

}  // namespace

void FillBox(const Rect& box, Rgb color) {
  ForEachRow(box, [&](Pixel* row, int count) { FillRow(row, ToPixel(color), count); });
}

void FillBoxTranslucent(const Rect& box, Rgb color, int percent) {
  const int weight = PercentToWeight(percent);
  ForEachRow(box, [&](Pixel* row, int count) {
    MixColorRow(row, row, ToPixel(color), {kFullWeight - weight, weight}, count);
  });
}

void AddColorBox(const Rect& box, Rgb offset) {
  ForEachRow(box, [&](Pixel* row, int count) { AddColorRow(row, row, offset, count); });
}

void AddColorEllipse(Point center, Size radii, Rgb offset) {
  if (radii.w < 1 || radii.h < 1) return;
  const int top = std::max(Saturate(int64_t{center.y} - radii.h), 0);
  const int bottom = std::min(Saturate(int64_t{center.y} + radii.h), kScreenHeight - 1);
  for (int y = top; y <= bottom; ++y) {
    // `t` is the row's distance from the centre in vertical radii, and the ellipse equation gives
    // the half width. With radii of 10 and 5, three rows down `t` is 0.6 and the reach 8. Radii
    // below 1 were turned away above, so this never divides by zero.
    const double t = (static_cast<double>(y) - center.y) / radii.h;
    const int64_t reach = RoundToInt(radii.w * std::sqrt(std::max(1 - t * t, 0.0)));
    const int left = std::max(Saturate(center.x - reach), 0);
    const int right = std::min(Saturate(center.x + reach), kScreenWidth - 1);
    if (left <= right) AddColorBox({left, y, right - left + 1, 1}, offset);
  }
}

}  // namespace hextale
