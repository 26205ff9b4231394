/*
 * Works out where a unit can go and what it can hit, with costs and attack marks sharing one value
 * per node. Occupancy is built first, then a search fills in the costs, and then the marking
 * methods add to them or replace them. A new search wipes earlier marks, so this order has to be
 * kept. Tracing a path, collecting nodes and picking the best cell only read the result.
 */
#include "game/rules/move_map.h"

#include <algorithm>
#include <utility>

#include "game/data/force_skills.h"
#include "game/data/game_tables.h"
#include "game/rules/combat_rules.h"
#include "game/rules/dice.h"

namespace hextale {
namespace {

// The limit is 64 bits wide so that Search can compare it with unsigned totals without a change of
// sign.
constexpr int64_t kNoLimit = INT32_MAX;

/// No two cells of the grid lie farther apart.
constexpr int kMaxDistance = kGridSize + kGridSize / 2;

/// Up to this many visits of cells, walking the rings of every reached cell is quicker than
/// counting the reached cells around every cell of the map.
constexpr int64_t kRingWalkBudget = 16 * kGridCells;

/// The order in which equal ways are offered to the random choice.
constexpr HexDirection kNeighbourOrder[] = {kHexUp,      kHexDownRight, kHexDownLeft,
                                            kHexUpRight, kHexDown,      kHexUpLeft};

/// Calls `visit(node, distance)` for the map's cells at these distances, the centre never.
template <typename Visitor>
void ForEachNodeAround(Cell centre, int minimum, int maximum, Visitor visit) {
  const stMapData& map = Tables().map;
  for (int radius = std::max(minimum, 1); radius <= std::min(maximum, kMaxDistance); ++radius) {
    ForEachCellOfRing(centre, radius, [&](Cell cell) {
      if (map.Contains(cell)) visit(CellIndex(cell), radius);
    });
  }
}

}  // namespace

// Keeps the pointer, so the unit has to outlive the use of this map. With null there is no limit,
// and every step on the map costs 1. A limit mode chosen earlier is lost.
void CMoveMap::ClearOccupancy(const stUnit* unit) {
  flags_.fill(0);
  movingUnit_ = unit;
  limitMode_ = MoveLimitMode::kMovePoints;
}

void CMoveMap::BuildOccupancy(const stUnit& unit) {
  ClearOccupancy(&unit);
  const bool heedsZones = !unit.IgnoresZones();
  for (const stUnit& other : Tables().battleUnits) {
    // The unit is told apart by its address, so it has to be the entry of the battle table and not
    // a copy. Its own cell stays unflagged.
    if (!other.IsAvailable() || &other == &unit) continue;
    flags_[CellIndex(other.GetCell())] |= CellFlagOfSide(other.side);
    // An enemy that is expected to do the unit no damage blocks its own cell but spreads no zone.
    if (heedsZones && !other.IsSide(unit.side) && CalcExpectedDamage(other, unit) != 0) {
      MarkZoneOfControl(other.GetCell());
    }
  }
}

int64_t CMoveMap::GetLimit() const {
  if (!movingUnit_) return kNoLimit;
  switch (limitMode_) {
    case MoveLimitMode::kMovePoints:
      return movingUnit_->movePoints;
    case MoveLimitMode::kExplicit:
      return moveLimit_;
    case MoveLimitMode::kTwiceMovePoints:
      return 2 * movingUnit_->movePoints;
    default:
      return kNoLimit;
  }
}

void CMoveMap::SearchFromNearest(std::span<const Cell> starts) {
  const stMapData& map = Tables().map;
  const int moveType = movingUnit_ ? movingUnit_->GetWeapon().moveType : 0;
  const auto canLeave = [this](int node) { return CanLeave(node); };
  const auto stepCost = [&](Cell cell) {
    // Search asks about neighbours before it knows that they are in the grid, so this test has to
    // come before the index. The 0 tells it to stay out.
    if (!map.Contains(cell)) return 0;
    return movingUnit_ ? map.chips[CellIndex(cell)].GetMoveCost(moveType) : 1;
  };
  Search(starts, GetLimit(), canLeave, stepCost);
}

uint32_t CMoveMap::GetCellFlagsAt(Cell cell) const {
  return IsInsideGrid(cell) ? flags_[CellIndex(cell)] : 0;
}

void CMoveMap::SetCellFlagsAt(Cell cell, uint32_t flags) {
  if (IsInsideGrid(cell)) flags_[CellIndex(cell)] = flags;
}

void CMoveMap::MarkZoneOfControl(Cell centre) {
  // The flags are added to those already there, which keeps the occupancy. The centre is set by
  // itself because the ring walk leaves it out.
  SetCellFlagsAt(centre, GetCellFlagsAt(centre) | kCellInZone);
  ForEachNodeAround(centre, 1, 1, [this](int node, int) { flags_[node] |= kCellInZone; });
}

// Has to follow the search, which would fill these cells again. Ways found through them keep their
// costs, but TracePath can no longer pass there.
void CMoveMap::ClearOtherUnitCells(const stUnit& unit) {
  for (const stUnit& other : Tables().battleUnits) {
    if (other.IsAvailable() && &other != &unit) SetValueAt(other.GetCell(), kUnreached);
  }
}

void CMoveMap::MarkAttackRing(Cell centre, int minimum, int maximum) {
  ForEachNodeAround(centre, minimum, maximum, [this](int node, int) {
    if (GetValue(node) == kUnreached) SetValue(node, kAttackOnly);
  });
}

// On false, the values are left as they were, earlier marks included.
bool CMoveMap::MarkAttackRangeFor(const stUnit& unit, int entry) {
  const stOffence* attack = unit.GetWeapon().GetAttack(entry);
  if (!attack || unit.ammo[entry] == 0) return false;
  const int minimum = attack->rangeMin + MinRangeBonusFor(unit, entry);
  const int maximum = attack->rangeMax + MaxRangeBonusFor(unit, entry);

  // Such a unit fires only from where it stands, so the costs of moving are dropped as well.
  if (!unit.CanAttackAfterMoving()) {
    ResetValues();
    MarkAttackRing(unit.GetCell(), minimum, maximum);
    return true;
  }
  // Marks left by another entry would otherwise mix with those of this one, whose range may
  // differ.
  for (int node = 0; node < kGridCells; ++node) {
    if (GetValue(node) == kAttackOnly) SetValue(node, kUnreached);
  }
  MarkAttackRingsOfReached(minimum, maximum);
  return true;
}

void CMoveMap::MarkAttackRingsOfReached(int minimum, int maximum) {
  const int nearest = std::max(minimum, 1);
  const int farthest = std::min(maximum, kMaxDistance);
  if (nearest > farthest) return;
  const int64_t reached = std::ranges::count_if(GetValues(), IsReached);
  // A ring of radius r has 6r cells. For a range of 2 to 3 this gives 3 * (12 - 2) = 30, which is
  // 12 + 18.
  const int64_t ringCells =
      3 * (int64_t{farthest} * (farthest + 1) - int64_t{nearest - 1} * nearest);
  if (reached * ringCells <= kRingWalkBudget) {
    for (int node = 0; node < kGridCells; ++node) {
      if (IsReached(GetValue(node))) MarkAttackRing(CellOfIndex(node), minimum, maximum);
    }
    return;
  }
  // A cell lies on a ring of a reached cell when more reached cells lie within the ring's outer
  // edge than within its inner one. Counting costs the same however wide the rings are.
  reachedCounts_.Choose([this](int node) { return IsReached(GetValue(node)); });
  const stMapData& map = Tables().map;
  for (int node = 0; node < kGridCells; ++node) {
    const Cell cell = CellOfIndex(node);
    if (GetValue(node) != kUnreached || !map.Contains(cell)) continue;
    // Within a distance of 0 lies only the cell, which is not reached.
    const int inside = nearest > 1 ? reachedCounts_.CountWithin(cell, nearest - 1) : 0;
    // With a range of 2 to 3, 5 reached cells within 3 steps and 2 within 1 step leave 3 to fire
    // from. Equal counts leave none.
    if (reachedCounts_.CountWithin(cell, farthest) > inside) SetValue(node, kAttackOnly);
  }
}

// Starts at distance 1 whatever the minimum, so that cells too close to the target are struck out.
void CMoveMap::MarkApproachRings(Cell target, int minimum, int maximum) {
  ForEachNodeAround(target, 1, maximum, [&](int node, int distance) {
    if (distance < minimum) {
      SetValue(node, kUnreached);
    } else if (GetValue(node) == kUnreached) {
      SetValue(node, kAttackOnly);
    } else {
      // Makes closer cells dearer, so a low value favours firing from afar. With a maximum of 3, a
      // cost of 4 becomes 6 at distance 1 and stays 4 at distance 3.
      SetValue(node, GetValue(node) + (maximum - distance));
    }
  });
}

// Nodes come nearest first, so when the span is too small it is the farther ones that are dropped.
// Entries past the returned count are not written.
int CMoveMap::CollectReachableAround(Cell centre, std::span<int> nodes, int radius) const {
  int count = 0;
  const auto collect = [&](int node, int) {
    if (IsReached(GetValue(node)) && count < std::ssize(nodes)) nodes[count++] = node;
  };
  if (IsInsideGrid(centre)) collect(CellIndex(centre), 0);
  ForEachNodeAround(centre, 1, radius, collect);
  return count;
}

int CMoveMap::LowestNeighbours(int node, Neighbours& lowest) const {
  int count = 0;
  // Only strictly lower neighbours qualify, so each step of a path gets cheaper and the path must
  // end. The node's value must not be 0, as the subtraction would wrap around.
  uint32_t best = GetValue(node) - 1;
  for (const HexDirection direction : kNeighbourOrder) {
    const Cell cell = StepHexDirection(CellOfIndex(node), direction);
    if (!Tables().map.Contains(cell)) continue;
    const int neighbour = CellIndex(cell);
    // The path is followed backwards, so the neighbour is the cell that the way came from, and a
    // way goes on only from cells that can be left.
    if (!CanLeave(neighbour) || GetValue(neighbour) > best) continue;
    // A lower value discards the ties gathered so far: neighbours of 4, 3 and 3 leave the two with
    // 3.
    if (GetValue(neighbour) < best) count = 0;
    best = GetValue(neighbour);
    lowest[count++] = neighbour;
  }
  return count;
}

// The path runs from the destination back to a start, and `path[steps]` is the last node written.
// The rest is 0, which is also a valid node, so go by the returned count. A short span or a dead
// end stops it early.
int CMoveMap::TracePath(Cell destination, std::span<int> path) const {
  std::ranges::fill(path, 0);
  if (path.empty() || !IsInsideGrid(destination)) return 0;
  int steps = 0;
  path[0] = CellIndex(destination);
  while (GetValue(path[steps]) != 0 && steps + 1 < std::ssize(path)) {
    Neighbours lowest;
    const int count = LowestNeighbours(path[steps], lowest);
    if (count == 0) break;
    // Takes a number from the shared generator at each step, even when there is just one choice.
    path[++steps] = lowest[RandomBelow(count)];
  }
  return steps;
}

// The lowest saved value wins, and the current value only breaks ties: (3, 9) beats (4, 0). Of
// nodes equal in both, the last is taken. Returns -1 when no cell qualifies.
int CMoveMap::FindBestCell(bool avoidZones) const {
  const uint32_t avoided = kCellOccupied | (avoidZones ? kCellInZone : 0);
  const auto rank = [this](int node) { return std::pair(savedValues_[node], GetValue(node)); };
  int best = -1;
  for (int node = 0; node < kGridCells; ++node) {
    if (GetValue(node) == kUnreached || (flags_[node] & avoided)) continue;
    if (best < 0 || rank(node) <= rank(best)) best = node;
  }
  return best;
}

}  // namespace hextale
