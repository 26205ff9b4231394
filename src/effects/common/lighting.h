// For effects that add light to the screen.
#pragma once

#include <algorithm>
#include <span>

#include "media/graphics/row_kernels.h"
#include "media/graphics/screen.h"

namespace hextale {

/// The level is clamped to 0..255.
constexpr Pixel GreyPixel(int32_t level) { return std::clamp(level, 0, 255) * 0x010101; }

/// Adds an offset of -255..255 to each channel, saturating.
constexpr Pixel OffsetPixel(Pixel pixel, Rgb offset) {
  const Rgb c = ToRgb(pixel);
  const auto add = [](int a, int b) { return std::clamp(a + b, 0, 255); };
  return ToPixel({add(c.r, offset.r), add(c.g, offset.g), add(c.b, offset.b)});
}

/// Adds a row of pixels to the screen from `at` on, clipped and saturating.
inline void AddLightRow(Point at, std::span<const Pixel> light) {
  const Rect visible = ClipRectToScreen(Rect::At(at, {static_cast<int32_t>(light.size()), 1}));
  if (visible.IsEmpty()) return;
  Pixel* screen = GetScreenRow(visible.y) + visible.x;
  AddRow(screen, screen, &light[visible.x - at.x], visible.w);
}

}  // namespace hextale
