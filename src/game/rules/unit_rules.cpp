/*
 * Changes pilots' experience and levels, restores units at the start of a turn, and answers who
 * stands where and how much a side has left. It works straight on the global battle unit table and
 * map and scans them anew on each call, so an answer reflects the state of that moment. The awards
 * add experience, and CheckLevelUp then derives the level from the total, so it has to run after
 * them.
 */
#include "game/rules/unit_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/data/force_skills.h"
#include "game/data/game_tables.h"
#include "game/rules/dice.h"
#include "platform/platform.h"

namespace hextale {
namespace {

constexpr int kMaxLevelGap = 5;
/// By how many levels the other unit is ahead, from -kMaxLevelGap on.
using ExpTable = std::array<int, 2 * kMaxLevelGap + 1>;
// Indexed by the level gap plus kMaxLevelGap. A level 4 pilot facing level 6 has gap 2 and index
// 7, worth 12 for the combat and 40 for a kill. An even match gives 6 and 20, and an opponent five
// or more levels below gives nothing.
constexpr ExpTable kCombatExp = {0, 2, 2, 4, 6, 6, 10, 12, 14, 18, 24};
constexpr ExpTable kKillExp = {0, 2, 6, 8, 14, 20, 30, 40, 60, 80, 120};
constexpr int kCaptureExp = 20;

constexpr int kMinRepairPercent = 10;

void AddExp(stUnit& unit, int amount) {
  stCharactorBase& pilot = unit.GetCharacter();
  pilot.SetExp(pilot.exp + amount);
}

// Both levels are read at the call, so a CheckLevelUp between two awards shifts the gap that the
// second one uses.
void AwardExp(stUnit& unit, const stUnit& other, const ExpTable& table) {
  const int gap = other.GetCharacter().level - unit.GetCharacter().level;
  AddExp(unit, table[std::clamp(gap, -kMaxLevelGap, kMaxLevelGap) + kMaxLevelGap]);
}

// The percentage is the plain sum of force skills, pilot, weapon and level, held between
// kMinRepairPercent and 100, and the result is cut to the HP missing. With 190 of 200 HP and 35
// percent, 70 is reduced to 10.
int Repair(stUnit& unit) {
  const int maxHp = unit.GetMaxHp();
  if (unit.hp >= maxHp) return kNothingRecovered;
  const stCharactorBase& pilot = unit.GetCharacter();
  const int percent = SumForceSkillBonus(unit, kBonusRecovery) + pilot.recovery +
                      unit.GetWeapon().recovery + pilot.level;
  const int restored =
      std::min(PercentOf(maxHp, std::clamp(percent, kMinRepairPercent, 100)), maxHp - unit.hp);
  unit.hp += restored;
  return restored;
}

// Recovery plus level is the chance in percent: with 10 and 5, a roll of 14 cures the unit and a
// roll of 15 does not.
bool TryToShakeOffStatus(stUnit& unit) {
  if (unit.status == UnitStatus::kNormal) return false;
  const stCharactorBase& pilot = unit.GetCharacter();
  if (RandomBelow(100) >= pilot.recovery + pilot.level) return false;
  unit.status = UnitStatus::kNormal;
  return true;
}

}  // namespace

void AwardCombatExp(stUnit& unit, const stUnit& other) { AwardExp(unit, other, kCombatExp); }

void AwardKillExp(stUnit& killer, const stUnit& victim) { AwardExp(killer, victim, kKillExp); }

void AwardCaptureExp(stUnit& unit) { AddExp(unit, kCaptureExp); }

bool CheckLevelUp(stUnit& unit) {
  stCharactorBase& pilot = unit.GetCharacter();
  // Integer division keeps the level at 1 until exp reaches kExpPerLevel. The level is set
  // outright, so one call can cover several steps.
  const int level = pilot.exp / kExpPerLevel + 1;
  if (level == pilot.level) return false;
  pilot.level = level;
  DebugLine(fmt::format("{} -> LevelUp", unit.GetWeapon().name.View()));
  return true;
}

void RenewMovePoints(stUnit& unit) {
  unit.movePoints = unit.GetTurnMovePoints(SumForceSkillBonus(unit, kBonusMove));
}

int RecoverAtTurnStart(stUnit& unit) {
  if (!unit.IsAvailable()) return kNothingRecovered;
  const bool supplied =
      Tables().map.GetChip(unit.GetCell()).SuppliesUnit(unit.side, unit.GetWeapon().moveType);
  const bool refilled = supplied || HasForceSkillFlag(unit, kSkillResupplies);

  int result = kNothingRecovered;
  // Supply or the repair skill clears the status without a roll, even at full HP, where the result
  // still says nothing was recovered. A unit that is merely resupplied by skill gets ammunition
  // but no roll.
  if (supplied || HasForceSkillFlag(unit, kSkillRepairs)) {
    result = Repair(unit);
    unit.status = UnitStatus::kNormal;
  } else if (!refilled && TryToShakeOffStatus(unit)) {
    result = 0;
  }
  if (refilled) unit.RefillAmmo();
  RenewMovePoints(unit);
  return result;
}

stUnit* FindUnitAt(Cell cell, const stUnit* except) {
  for (stUnit& unit : Tables().battleUnits) {
    // `except` is compared by address, so a unit can ask about its own cell without finding
    // itself.
    if (&unit != except && unit.IsAvailable() && unit.GetCell() == cell) return &unit;
  }
  return nullptr;
}

bool IsCellOccupied(Cell cell, const stUnit* except) { return FindUnitAt(cell, except) != nullptr; }

int CountSideBases(int side) {
  return std::ranges::count_if(Tables().map.objects, [&](const stMapObject& object) {
    return object.IsOwnedBy(side) && object.GetCategory().IsBase();
  });
}

UnitCounts CountSideUnits(int side) {
  UnitCounts counts;
  for (const stUnit& unit : Tables().battleUnits) {
    if (!unit.IsSide(side)) continue;
    if (unit.IsAlive()) ++counts.alive;
    if (unit.state == UnitState::kDestroyed) ++counts.destroyed;
  }
  return counts;
}

}  // namespace hextale
