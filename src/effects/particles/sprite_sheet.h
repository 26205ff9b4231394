// For effects whose layer picture is a grid of sprites.
#pragma once

#include "base/geometry.h"

namespace hextale {

/// Two parameters: the size of one sprite.
template <int32_t kDefault>
struct CellParam {
  int32_t w = kDefault;
  int32_t h = kDefault;

  /// From a sprite's corner to its centre.
  Point GetHalf() const { return {w / 2, h / 2}; }
  /// Where the sprite in that column and row lies in the sheet.
  Rect GetRect(int32_t column, int32_t row) const { return {column * w, row * h, w, h}; }
};

}  // namespace hextale
