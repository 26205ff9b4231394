#pragma once

#include <span>

#include "game/rules/hex_disc_counts.h"
#include "game/rules/hex_grid.h"

namespace hextale {

/// The value of a cell that cannot be moved to, but can be attacked.
inline constexpr uint32_t kAttackOnly = 0x8000;

/// Whether a value is the cost of a way to its cell.
constexpr bool IsReached(uint32_t value) { return value != kUnreached && value != kAttackOnly; }

// The flags of a cell: who stands there, and whether a zone of control covers it.
constexpr uint32_t CellFlagOfSide(int side) { return 1U << side; }
inline constexpr uint32_t kCellOccupied = 0xF;
inline constexpr uint32_t kCellInZone = 0x8000;

enum class MoveLimitMode {
  kMovePoints,  ///< What the moving unit has left.
  kNone,
  kExplicit,  ///< As SetMoveLimit says.
  kTwiceMovePoints,
};

/// Where a unit can go on the current map, what it can hit, and by which way. Call BuildOccupancy
/// or ClearOccupancy, set a limit if need be, and then SearchFrom. Nothing here allocates.
///
/// A unit passes through others. It may enter a zone of control but not leave it, unless it starts
/// there. Without a moving unit every step costs 1 and there is no limit.
class CMoveMap : public CHexGrid {
 public:
  CMoveMap() { savedValues_.fill(kUnreached); }

  /// Makes `unit`, which may be null, the moving unit on an empty map, limited by its move points.
  void ClearOccupancy(const stUnit* unit);
  /// The same, with the other units and the zones of those that can hurt this one.
  void BuildOccupancy(const stUnit& unit);

  void SetLimitMode(MoveLimitMode mode) { limitMode_ = mode; }
  void SetMoveLimit(int limit) { moveLimit_ = limit; }

  void SearchFrom(Cell start) { SearchFromNearest({&start, 1}); }
  void SearchFromNearest(std::span<const Cell> starts);

  uint32_t GetCellFlagsAt(Cell cell) const;
  void SetCellFlagsAt(Cell cell, uint32_t flags);
  /// Flags the cell and its neighbours.
  void MarkZoneOfControl(Cell centre);

  /// Makes the cells on which other units stand unreached.
  void ClearOtherUnitCells(const stUnit& unit);

  /// Marks the unreached cells at these distances kAttackOnly.
  void MarkAttackRing(Cell centre, int minimum, int maximum);
  /// Marks what an attack entry can hit after the moves just searched, in place of earlier marks.
  /// For a unit that cannot attack after moving, the moves are forgotten. False, with nothing
  /// changed, when the entry has no ammunition.
  bool MarkAttackRangeFor(const stUnit& unit, int entry);
  /// Shapes a search from a target for an attacker of that range: cells too close are out, and
  /// the farther in range the better.
  void MarkApproachRings(Cell target, int minimum, int maximum);

  /// Fills `nodes` with the reached cells within `radius`, from the centre outwards; gives their
  /// number.
  int CollectReachableAround(Cell centre, std::span<int> nodes, int radius) const;

  /// Fills `path` with the nodes from `destination` back to the search's start, choosing among
  /// equal ways at random, and gives the number of steps. Ends early where no way leads on.
  int TracePath(Cell destination, std::span<int> path) const;

  void SaveValues() { savedValues_ = GetValues(); }
  /// The node of the free cell with a value that has the lowest saved value, then the lowest value,
  /// then the highest node; -1 when there is none.
  int FindBestCell(bool avoidZones) const;

 private:
  using Neighbours = std::array<int, kHexDirectionCount>;

  int64_t GetLimit() const;
  bool CanLeave(int node) const { return !(flags_[node] & kCellInZone) || GetValue(node) == 0; }
  /// MarkAttackRing around every reached cell.
  void MarkAttackRingsOfReached(int minimum, int maximum);
  /// The neighbours from which the cheapest way can have come; gives their number.
  int LowestNeighbours(int node, Neighbours& lowest) const;

  std::array<uint32_t, kGridCells> flags_{};
  Values savedValues_;
  CHexDiscCounts reachedCounts_;
  const stUnit* movingUnit_ = nullptr;
  MoveLimitMode limitMode_ = MoveLimitMode::kMovePoints;
  int moveLimit_ = 0;
};

}  // namespace hextale
