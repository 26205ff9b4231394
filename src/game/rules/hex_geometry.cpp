/*
 * Turns cells into steps, facings and pixels, and points of the screen back into cells. The pixel
 * functions build on one another: a cell's place in the map's picture, less the scroll position in
 * the shared tables, is its place on the screen. A screen position therefore holds only until the
 * next scroll.
 */
#include "game/rules/hex_geometry.h"

#include <algorithm>
#include <cstdlib>

#include "game/data/game_tables.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

constexpr Point kHalfCell{kCellSize.w / 2, kCellSize.h / 2};
constexpr Point kScreenCentre{kScreenWidth / 2, kScreenHeight / 2};

enum Facing { kFaceUp, kFaceUpRight, kFaceDownRight, kFaceDown, kFaceDownLeft, kFaceUpLeft };

}  // namespace

int HexDistance(Cell from, Cell to) {
  // On the way across, these rows are reached without an extra step.
  const int across = std::abs(from.x - to.x);
  // From (0, 0) to (3, 2), `across` is 3 and the free rows are -2 to 1, so one further step down
  // makes 4.
  const int top = from.y - across / 2 - (!IsOddColumn(from.x) && IsOddColumn(to.x));
  const int bottom = from.y + across / 2 + (IsOddColumn(from.x) && !IsOddColumn(to.x));
  return across + std::max({top - to.y, to.y - bottom, 0});
}

int FacingToward(Cell from, Cell to) {
  if (from == to) return -1;
  // Within one row, a look from an odd column counts as upward and one from an even column as
  // downward, even toward a column of the same kind.
  const bool upward = to.y == from.y ? IsOddColumn(from.x) : to.y < from.y;
  if (to.x == from.x) return upward ? kFaceUp : kFaceDown;
  if (to.x > from.x) return upward ? kFaceUpRight : kFaceDownRight;
  return upward ? kFaceUpLeft : kFaceDownLeft;
}

Point CellToScreen(Cell cell) { return CellToMapPixel(cell) - Tables().system.scroll; }

Point CellToScreenCenter(Cell cell) { return CellToScreen(cell) + kHalfCell; }

Cell ScreenToCell(Point point) {
  if (!kScreenRect.Contains(point)) return kNoCell;
  const Point pixel = point - CellToScreen({0, 0});
  int column = pixel.x > 0 ? pixel.x / kCellSize.w : pixel.x;
  int row = pixel.y > 0 ? pixel.y / kCellSize.h : -1;
  // In an odd column, pixels 26 to 77 are row 0, and those above them give a negative row.
  if (IsOddColumn(column)) row = (pixel.y + kHalfCell.y) / kCellSize.h - 1;

  const stMapInfo& info = Tables().map.info;
  if (column >= info.width) column = -1;
  if (!InRange(row, info.height)) return kNoCell;
  return {column, column < 0 ? -1 : row};
}

Point ScrollTargetForCell(Cell cell) { return CellToMapPixel(cell) + kHalfCell - kScreenCentre; }

Point ScrollTargetForPair(Cell first, Cell second) {
  const Point sum = CellToMapPixel(first) + CellToMapPixel(second);
  return Point{sum.x / 2, sum.y / 2} + kHalfCell - kScreenCentre;
}

Rect GetMapRect() { return {0, 0, Tables().map.info.width, Tables().map.info.height}; }

}  // namespace hextale
