#pragma once

#include <array>
#include <cstdint>

#include "base/color.h"
#include "base/geometry.h"

namespace hextale {

inline constexpr int kJpegBlockSide = 8;
inline constexpr int kJpegBlockSize = kJpegBlockSide * kJpegBlockSide;

/// Coefficients row by row, dequantised and scaled for the fast transform.
struct alignas(32) JpegBlock {
  std::array<int32_t, kJpegBlockSize> values{};
};

/// The blocks that cover one tile of the picture.
struct JpegMcu {
  Size sampling;  ///< Luma blocks across and down: 1 x 1, 2 x 1 or 2 x 2.
  std::array<JpegBlock, 4> luma;
  JpegBlock blue;
  JpegBlock red;

  Size GetPixelSize() const { return {sampling.w * kJpegBlockSide, sampling.h * kJpegBlockSide}; }
};

/// Writes the tile's pixels, in rows that are `stride` pixels apart, and leaves its blocks zeroed.
void RenderJpegMcu(JpegMcu& mcu, Pixel* pixels, int stride);

}  // namespace hextale
