/*
 * Tests the current area's extra missions against the state of the battle. CheckSubMissions walks
 * the area's slots, and for an open mission of the wanted kind asks IsInTime and then IsAchieved.
 * It only reports: until missionDone is set for a slot, the same slot can be returned again.
 */
#include "game/rules/sub_missions.h"

#include <algorithm>

#include "game/data/game_tables.h"
#include "game/rules/unit_rules.h"

namespace hextale {
namespace {

/// A deed has to be done by its deadline, and holding out only counts from its deadline on.
bool IsInTime(const MissionRecord& mission) {
  // With a deadline of 8, a deed counts up to and including turn 8, and holding out from turn 8
  // on. Without a deadline the mission is always in time.
  if (mission.deadline <= 0) return true;
  // Relies on the order of the conditions: those about holding out have to come from kLoseAtMost
  // on.
  const bool isHoldingOut = mission.condition >= MissionCondition::kLoseAtMost;
  const int turn = Tables().system.turn;
  return isHoldingOut ? turn >= mission.deadline : turn <= mission.deadline;
}

bool IsCaptured(Cell cell) {
  const stMapChip chip = Tables().map.GetChip(cell);
  // HasObject has to be asked first, as a cell need not have an object to look at.
  return chip.HasObject() && chip.GetMapObject().category != 0 &&
         chip.GetMapObject().IsOwnedBy(kPlayerSide);
}

bool IsAchieved(const MissionRecord& mission) {
  const auto isTarget = [&](const stUnit& unit, int side) {
    return unit.IsSide(side) && unit.GetCharacter().type == mission.targetType;
  };
  switch (mission.condition) {
    case MissionCondition::kCaptureCell:
      return IsCaptured(mission.GetCell());
    case MissionCondition::kDestroyCount:
      return CountSideUnits(kEnemySide).destroyed >= mission.count;
    case MissionCondition::kDestroyType:
      // One destroyed enemy of the type is enough, however many others still stand.
      return std::ranges::any_of(Tables().battleUnits, [&](const stUnit& unit) {
        return unit.state == UnitState::kDestroyed && isTarget(unit, kEnemySide);
      });
    case MissionCondition::kLoseAtMost:
      // With a count of 2, a third loss fails the mission.
      return CountSideUnits(kPlayerSide).destroyed <= mission.count;
    case MissionCondition::kKeepTypeAlive:
      return std::ranges::any_of(Tables().battleUnits, [&](const stUnit& unit) {
        return unit.IsAlive() && isTarget(unit, kPlayerSide);
      });
  }
  return false;
}

}  // namespace

int CheckSubMissions(MissionCondition kind) {
  const AreaBaseRecord* area = Tables().FindCurrentArea();
  if (!area) return -1;
  for (int slot = 0; slot < kAreaMissionSlots; ++slot) {
    const MissionRecord* mission = Tables().FindMission(area->missions[slot]);
    if (!mission || area->missionDone[slot] || mission->condition != kind) continue;
    if (!IsInTime(*mission)) return -1;
    // A mission that is in time but not achieved does not end the search, so a later slot of the
    // same kind can still be found.
    if (IsAchieved(*mission)) return slot;
  }
  return -1;
}

}  // namespace hextale
