// For effects that work out, for each pixel of a screen row, which pixel of a picture it shows.
#pragma once

#include <array>

#include "base/arithmetic.h"
#include "media/graphics/picture.h"
#include "media/graphics/row_kernels.h"
#include "media/graphics/screen.h"

namespace hextale {

/// A position or a step in 65536ths of a pixel. Sums wrap.
using Fixed16 = int32_t;
inline constexpr int kFixed16One = 1 << 16;

constexpr int WholePart(Fixed16 value) { return value >> 16; }

/// `whole` pixels, and the low 16 bits of the 65536ths by which `value` exceeds them.
constexpr Fixed16 ToFixed16(double value, int32_t whole) {
  return whole * kFixed16One + (ToInt((value - whole) * kFixed16One) & (kFixed16One - 1));
}

/// Rounds down; a negative whole number comes out a pixel lower.
constexpr Fixed16 ToFixed16(double value) { return ToFixed16(value, ToInt(value) - (value < 0)); }

/// For each screen column, the index of a pixel in the picture, or kNoPick.
using RowPicks = std::array<int32_t, kScreenWidth>;
inline constexpr int32_t kNoPick = -1;

constexpr int32_t PickAt(Point at, Size picture) {
  // As unsigned numbers, the negative ones are too large.
  const auto isBelow = [](uint32_t value, uint32_t limit) { return value < limit; };
  return isBelow(at.x, picture.w) && isBelow(at.y, picture.h) ? at.y * picture.w + at.x : kNoPick;
}

/// Evenly spaced pixels of the top row of a picture that is `width` wide.
RowPicks PickColumns(Fixed16 start, Fixed16 step, int width);

/// Scripts give these numbers. Any other acts as kMasked, which without a mask acts as kKeyed.
enum class PutKind : int32_t { kOpaque, kKeyed, kMasked };

struct PickStyle {
  PutKind kind = PutKind::kOpaque;
  MaskRule maskRule;
  int maskPercent = 100;  ///< 0..100; scales the mask values before the rule sees them.
  Rgb colorOffset;        ///< Added to the picture's pixels. Not for kKeyed.
};

/// Draws screen row `y` from a picture that is not paletted. The picks count from `pictureRow`.
void PutPicks(const CPicture& picture, const RowPicks& picks, int pictureRow, int y,
              const PickStyle& style = {});

}  // namespace hextale
