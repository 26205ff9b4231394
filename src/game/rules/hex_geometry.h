// The map is made of columns of hexagons; the odd columns lie half a cell lower.
#pragma once

#include "game/data/map_records.h"

namespace hextale {

inline constexpr Size kCellSize{56, 52};

/// The directions of a step. A unit's `facing` is numbered differently: see FacingToward.
enum HexDirection : int {
  kHexDownRight,
  kHexDown,
  kHexDownLeft,
  kHexUpLeft,
  kHexUp,
  kHexUpRight,
};

constexpr bool IsOddColumn(int x) { return x & 1; }

/// The neighbour in a HexDirection.
constexpr Cell StepHexDirection(Cell cell, int direction) {
  constexpr Point kFromEven[] = {{1, 0}, {0, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  constexpr Point kFromOdd[] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, 0}};
  return cell + (IsOddColumn(cell.x) ? kFromOdd : kFromEven)[direction];
}

/// Visits the cells at a distance of 1 or more from `centre`, clockwise from the one straight above
/// it, whether they are on the map or not.
template <typename Visitor>
void ForEachCellOfRing(Cell centre, int radius, Visitor visit) {
  Cell cell{centre.x, centre.y - radius};
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    for (int step = 0; step < radius; ++step) {
      visit(cell);
      cell = StepHexDirection(cell, direction);
    }
  }
}

/// The fewest steps from one cell to the other.
int HexDistance(Cell from, Cell to);

/// The icon frame of a unit that looks from one cell to another: 0 is up, and the others follow
/// clockwise. -1 for the same cell.
int FacingToward(Cell from, Cell to);

/// The upper left corner of a cell in the map's picture, which has a margin of one cell.
constexpr Point CellToMapPixel(Cell cell) {
  return {(cell.x + 1) * kCellSize.w,
          (cell.y + 1) * kCellSize.h + (IsOddColumn(cell.x) ? kCellSize.h / 2 : 0)};
}

// At the current scroll position.
Point CellToScreen(Cell cell);
Point CellToScreenCenter(Cell cell);
/// The cell at a point of the screen. Off the map, at least one coordinate is negative.
Cell ScreenToCell(Point point);

/// The scroll position that puts a cell in the middle of the screen.
Point ScrollTargetForCell(Cell cell);
/// The same for the point halfway between two cells.
Point ScrollTargetForPair(Cell first, Cell second);

/// The cells of the current map.
Rect GetMapRect();

}  // namespace hextale
