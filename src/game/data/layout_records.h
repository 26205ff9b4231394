// The tables that say where the tactics screens draw, and from which part of which picture.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/arithmetic.h"
#include "base/geometry.h"

namespace hextale {

/// A row of the button, parts and mark tables.
struct LayoutRecord {
  int16_t x = 0;  ///< On the screen, or from a place that its user knows.
  int16_t y = 0;
  int16_t w = 0;
  int16_t h = 0;
  int16_t picture = 0;  ///< In the picture list that goes with the table.
  int16_t srcX = 0;
  int16_t srcY = 0;
  int16_t frameCount = 0;
  int16_t frameWait = 0;  ///< A frame lasts until its user's tick counter exceeds this.
  std::array<uint8_t, 14> spare{};

  Point GetPosition() const { return {x, y}; }
  Rect GetRect() const { return {x, y, w, h}; }
  /// The right and bottom edges count too.
  bool IsHitAt(Point point) const { return Rect{x, y, w + 1, h + 1}.Contains(point); }
  /// Frames lie side by side in the picture, and rows of frames below each other.
  Rect GetSource(int frame = 0, int row = 0) const {
    return {srcX + frame * w, srcY + row * h, w, h};
  }
};
static_assert(sizeof(LayoutRecord) == 32);

using stButtonCood = LayoutRecord;
using stPartsCood = LayoutRecord;
using stMarkCood = LayoutRecord;

/// Where a text goes.
struct PointCoordRecord {
  int16_t x = 0;
  int16_t y = 0;
  int16_t w = 0;  ///< An advance or a width.
  int16_t h = 0;  ///< The line height.

  Point GetPosition() const { return {x, y}; }
};
static_assert(sizeof(PointCoordRecord) == 8);

/// As many rows as its file has. Whatever lacks its row is not drawn.
template <typename Row>
struct LayoutTable {
  std::vector<Row> rows;

  /// Null when there is no such row.
  const Row* Find(int row) const { return InRange(row, rows.size()) ? &rows[row] : nullptr; }
};

}  // namespace hextale
