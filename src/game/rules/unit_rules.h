// Experience, recovery, and what stands where on the map.
#pragma once

#include "game/data/game_tables.h"

namespace hextale {

/// For taking part in a combat; the higher the other's level, the more.
void AwardCombatExp(stUnit& unit, const stUnit& other);
void AwardKillExp(stUnit& killer, const stUnit& victim);
void AwardCaptureExp(stUnit& unit);

/// Brings the level in line with the experience; true when that changed it.
bool CheckLevelUp(stUnit& unit);

/// Gives the unit the move points of a new turn, with its force's skills.
void RenewMovePoints(stUnit& unit);

inline constexpr int kNothingRecovered = -1;

/// Repairs, resupplies or cures a unit, and renews its move points. Gives the HP restored, 0 when a
/// status wore off by itself, or kNothingRecovered when there is nothing to show.
int RecoverAtTurnStart(stUnit& unit);

/// The first unit on the map other than `except` that stands on the cell, or null.
stUnit* FindUnitAt(Cell cell, const stUnit* except = nullptr);
bool IsCellOccupied(Cell cell, const stUnit* except = nullptr);

/// Visits the side's units on the map, in the table's order.
template <typename Visitor>
void ForEachUnitOfSide(int side, Visitor visit) {
  for (stUnit& unit : Tables().battleUnits) {
    if (unit.IsAvailable() && unit.IsSide(side)) visit(unit);
  }
}

template <typename Visitor>
void ForEachEnemyOf(int side, Visitor visit) {
  ForEachUnitOfSide(side == kPlayerSide ? kEnemySide : kPlayerSide, visit);
}

int CountSideBases(int side);

struct UnitCounts {
  int alive = 0;
  int destroyed = 0;
};
UnitCounts CountSideUnits(int side);

}  // namespace hextale
