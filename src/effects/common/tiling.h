#pragma once

#include "base/arithmetic.h"
#include "media/graphics/screen.h"

namespace hextale {

/// Covers the screen with the grid of which `tile` is one cell, wherever that lies: calls
/// `put(Rect)` in reading order for each cell that reaches the screen. An empty tile covers
/// nothing.
template <class Put>
void TileScreen(const Rect& tile, Put put) {
  if (tile.IsEmpty()) return;
  const Point first{-Wrap(-int64_t{tile.x}, tile.w), -Wrap(-int64_t{tile.y}, tile.h)};
  for (int y = first.y; y < kScreenHeight; y = Saturate(int64_t{y} + tile.h)) {
    for (int x = first.x; x < kScreenWidth; x = Saturate(int64_t{x} + tile.w)) {
      put(Rect{x, y, tile.w, tile.h});
    }
  }
}

}  // namespace hextale
