#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/rules/hex_grid.h"

namespace hextale {

/// Counts the chosen cells of the grid that lie within a distance of a cell, in the same short time
/// for any cell and distance, from sums made in one pass over the grid.
///
/// A disc of the hex grid is where three bands of straight lines cross, so its count is a handful
/// of lookups in three tables of corner sums, one for each pair of line directions.
class CHexDiscCounts {
 public:
  /// Chooses the nodes for which `isChosen(node)` holds, in place of those chosen before.
  template <typename IsChosen>
  void Choose(IsChosen isChosen) {
    Clear();
    for (int node = 0; node < kGridCells; ++node) {
      if (isChosen(node)) Add(CellOfIndex(node));
    }
    Accumulate();
  }

  /// The chosen cells at no more than `distance` steps from `centre`, which lies in the grid.
  int CountWithin(Cell centre, int distance) const;

 private:
  /// The numbers of the three straight lines through a cell: its column, the line that runs down to
  /// the right, and the one that runs up to the right. A step changes two of them by one each, and
  /// the steps between two cells are the largest of the three differences.
  struct Lines {
    int column, downRight, upRight;
  };
  static constexpr int kColumns = kGridSize;
  static constexpr int kSlantingLines = kGridSize + kGridSize / 2;

  static constexpr Lines LinesOf(Cell cell) {
    return {cell.x, cell.y + kGridSize / 2 - cell.x / 2, cell.y + (cell.x + 1) / 2};
  }

  /// The chosen cells on or before two lines, each of its own direction.
  template <int kWidth, int kHeight>
  class CornerSums {
   public:
    void Clear() { sums_ = {}; }
    void Add(int u, int v) { ++sums_[u + 1][v + 1]; }
    void Accumulate() {
      for (int u = 1; u <= kWidth; ++u) {
        for (int v = 1; v <= kHeight; ++v) {
          sums_[u][v] += sums_[u - 1][v] + sums_[u][v - 1] - sums_[u - 1][v - 1];
        }
      }
    }
    /// Those with both lines at most these, which may lie beyond the grid on either side.
    int UpTo(int u, int v) const {
      if (u < 0 || v < 0) return 0;
      return sums_[std::min(u, kWidth - 1) + 1][std::min(v, kHeight - 1) + 1];
    }

   private:
    // A leading zero row and column stand for the lines before the first.
    std::array<std::array<int16_t, kHeight + 1>, kWidth + 1> sums_{};
  };

  void Clear();
  void Add(Cell cell);
  void Accumulate();

  CornerSums<kColumns, kSlantingLines> columnsDownRight_;
  CornerSums<kColumns, kSlantingLines> columnsUpRight_;
  CornerSums<kSlantingLines, kSlantingLines> slanting_;
};

}  // namespace hextale
