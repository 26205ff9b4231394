#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>

#include "game/rules/hex_geometry.h"

namespace hextale {

/// The value of a cell that a search did not reach, or that is out of the question.
inline constexpr uint32_t kUnreached = 0xFFFFFFFF;

/// A value for every cell of the grid, and the search that fills in the cheapest ways to them.
/// Cells are also named by their node, which is their CellIndex.
class CHexGrid {
 public:
  CHexGrid() { ResetValues(); }

  void ResetValues() { values_.fill(kUnreached); }

  uint32_t GetValue(int node) const { return values_[node]; }
  void SetValue(int node, uint32_t value) { values_[node] = value; }

  // Outside the grid, cells are unreached and stay so.
  uint32_t GetValueAt(Cell cell) const {
    return IsInsideGrid(cell) ? values_[CellIndex(cell)] : kUnreached;
  }
  void SetValueAt(Cell cell, uint32_t value) {
    if (IsInsideGrid(cell)) values_[CellIndex(cell)] = value;
  }

 protected:
  using Values = std::array<uint32_t, kGridCells>;

  /// Gives every cell the cost of the cheapest way to it from any of `starts`, up to `limit`. A way
  /// goes on only from a node for which `canLeave(node)` holds. `stepCost(cell)` is the cost of
  /// entering a cell, and has to be 0 for one that cannot be entered or lies outside the grid.
  template <typename CanLeave, typename StepCost>
  void Search(std::span<const Cell> starts, int64_t limit, CanLeave canLeave, StepCost stepCost);

  const Values& GetValues() const { return values_; }

 private:
  /// First in, first out. It holds a node once at most, so it cannot overflow.
  class NodeQueue {
   public:
    bool IsEmpty() const { return popped_ == pushed_; }

    void Push(int node) {
      if (waiting_[node]) return;
      waiting_[node] = true;
      ring_[pushed_++ % kGridCells] = node;
    }

    int Pop() {
      const int node = ring_[popped_++ % kGridCells];
      waiting_[node] = false;
      return node;
    }

   private:
    std::array<int16_t, kGridCells> ring_;
    std::bitset<kGridCells> waiting_;
    size_t pushed_ = 0;
    size_t popped_ = 0;
  };

  Values values_;
};

template <typename CanLeave, typename StepCost>
void CHexGrid::Search(std::span<const Cell> starts, int64_t limit, CanLeave canLeave,
                      StepCost stepCost) {
  ResetValues();
  NodeQueue queue;
  for (const Cell start : starts) {
    if (!IsInsideGrid(start)) continue;
    values_[CellIndex(start)] = 0;
    queue.Push(CellIndex(start));
  }
  while (!queue.IsEmpty()) {
    const int node = queue.Pop();
    if (values_[node] >= limit || !canLeave(node)) continue;
    for (int direction = 0; direction < kHexDirectionCount; ++direction) {
      const Cell next = StepHexDirection(CellOfIndex(node), direction);
      const int cost = stepCost(next);
      const uint32_t total = values_[node] + cost;
      if (cost == 0 || total > limit || total >= values_[CellIndex(next)]) continue;
      values_[CellIndex(next)] = total;
      queue.Push(CellIndex(next));
    }
  }
}

}  // namespace hextale
