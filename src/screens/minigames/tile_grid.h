// What the puzzles that cut the screen into cells have in common.
#pragma once

#include <array>
#include <optional>

#include "base/geometry.h"
#include "media/graphics/screen.h"

namespace hextale {

class CMouseState;
class CPicture;

/// The screen as `side` x `side` equal cells, which are numbered row by row.
struct TileGrid {
  constexpr int GetCellCount() const { return side * side; }
  constexpr Size GetCellSize() const { return {kScreenWidth / side, kScreenHeight / side}; }
  constexpr bool Contains(Point cell) const { return Rect{0, 0, side, side}.Contains(cell); }
  constexpr int GetNumber(Point cell) const { return cell.y * side + cell.x; }
  constexpr Point GetCell(int number) const { return {number % side, number / side}; }
  constexpr Rect GetRect(Point cell) const {
    const Size size = GetCellSize();
    return Rect::At({cell.x * size.w, cell.y * size.h}, size);
  }

  Point DrawRandomCell() const;
  /// The cell that the left button clicked in this frame.
  std::optional<Point> FindClickedCell(const CMouseState& mouse) const;

  int side;
};

/// The sixteen tiles of a picture, each of which belongs in the cell of its own number.
class TileBoard {
 public:
  static constexpr TileGrid kGrid{4};
  static constexpr int kNoTile = -1;

  /// Solved.
  TileBoard();

  int& operator[](Point cell) { return tiles_[kGrid.GetNumber(cell)]; }
  int operator[](Point cell) const { return tiles_[kGrid.GetNumber(cell)]; }
  bool IsRight(Point cell) const { return (*this)[cell] == kGrid.GetNumber(cell); }
  bool IsSolved() const { return tiles_ == TileBoard().tiles_; }

  /// The tile's part of the picture.
  static Rect GetSource(int tile) { return kGrid.GetRect(kGrid.GetCell(tile)); }
  void PrintCell(Point cell, const CPicture& picture) const;
  void Print(const CPicture& picture) const;

 private:
  std::array<int, kGrid.GetCellCount()> tiles_;
};

}  // namespace hextale
