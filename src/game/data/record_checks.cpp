/*
 * Decides whether the fields of a record stay within the ranges that their use as an index or size
 * allows. The overloads build on one another: a map is sound when its info, objects, first
 * location and chips are, and then its entries, which are measured against that same map. Small
 * helpers at the top cover the different ways in which records write "none". Nothing is changed or
 * logged here; callers such as EmptyUnsoundRows act on the answer.
 */
#include "game/data/record_checks.h"

namespace hextale {
namespace {

/// Each star is drawn, so there has to be some limit.
constexpr int kMaxStars = 99;

// Of the negative values only -1 passes: with a count of 6, -1 to 5 are accepted and -2 and 6 are
// not.
bool IsIndexOrNone(int value, int count) { return value == -1 || InRange(value, count); }

bool IsCellOrNone(Cell cell) {
  return IsIndexOrNone(cell.x, kGridSize) && IsIndexOrNone(cell.y, kGridSize);
}

/// Any negative coordinate means no cell here.
bool IsCursor(Cell cell) { return cell.x < kGridSize && cell.y < kGridSize; }

/// Ids count from 1, and anything less means none.
bool AreIds(std::span<const int16_t> ids, int count) {
  // An id equal to `count` is the last valid one, because ids start at 1.
  return std::ranges::all_of(ids, [=](int id) { return id <= count; });
}

bool IsRequirement(const SkillRequirement& requirement) {
  return requirement.reference <= kSkillCount || requirement.GetTrack();
}

}  // namespace

bool IsSound(const stCharactorBase& pilot) {
  // `weapon` is unsigned, so an upper bound is enough. Force numbers count from 1, hence the + 1
  // that lets kForceCount itself through.
  return pilot.weapon < kWeaponTypeCount && IsIndexOrNone(pilot.portrait, kPortraitCount) &&
         IsIndexOrNone(pilot.force, kForceCount + 1);
}

bool IsSound(const stWeapon& weapon) {
  // GetMoveTypeName and GetKindName index their name lists with `moveType` and `kind` unchecked,
  // so they rely on these bounds.
  return weapon.air <= kAirClass && weapon.moveType < kMoveTypeCount &&
         IsIndexOrNone(weapon.icon, kUnitIconCount) && weapon.unitClass < kUnitClassCount &&
         weapon.kind < kUnitKindCount;
}

bool IsSound(const stUnit& unit) {
  // A living unit needs a real cell, while one that is free, destroyed or off the map may have -1
  // for its coordinates.
  return unit.state <= UnitState::kOffMap && unit.side < kSideCount &&
         (unit.IsAlive() ? IsInsideGrid(unit.GetCell()) : IsCellOrNone(unit.GetCell())) &&
         IsCellOrNone(unit.GetMoveCell()) && IsCellOrNone(unit.GetStartCell()) &&
         IsIndexOrNone(unit.facing, kHexDirectionCount) && unit.tableIndex < kUnitTableSize &&
         unit.weaponIndex < kUnitTableSize && unit.status <= UnitStatus::kWeakened &&
         unit.forceNo <= kForceCount;
}

bool IsSound(const stMapCategory& category) {
  return InRange(category.kindOverride, kMapKindCount);
}

bool IsSound(const stMapInfo& info) {
  // A size may be 0 up to and including kGridSize. `firstSide` may be at most 1, as 1 + 1 = 2 is
  // the last side number.
  return InRange(info.width, kGridSize + 1) && InRange(info.height, kGridSize + 1) &&
         info.firstSide + 1 < kSideCount;
}

bool IsSound(const stMapObject& object) {
  // Only category 0 may lie off the grid.
  return object.owner < kSideCount && object.category < kCategoryCount &&
         (object.category == 0 ? IsCellOrNone(object.GetCell()) : IsInsideGrid(object.GetCell()));
}

bool IsSound(const stMapLocation& location) {
  return IsCellOrNone(location.GetCell()) && InRange(location.facing, kHexDirectionCount);
}

bool IsSound(const stMapChip& chip) {
  return InRange(chip.kind, kMapKindCount) && chip.object < kMapObjectCount;
}

bool IsSound(const stMapEnemy& entry, const stMapData& map) {
  // The order of the tests matters: an unused entry passes whatever its other fields hold, and a
  // deployment point needs no valid type or facing.
  if (entry.side == stMapEnemy::kUnusedSide) return true;
  if (!InRange(entry.side, kSideCount)) return false;
  if (entry.IsDeploymentPoint()) return IsCellOrNone(entry.GetCell());
  return !entry.PlacesUnit() ||
         (map.Contains(entry.GetCell()) && InRange(entry.type, kCharTypeCount) &&
          InRange(entry.facing, kHexDirectionCount));
}

bool IsSound(const stMapData& map) {
  // The info is tested first because the entry checks ask map.Contains, and && stops before them
  // when an earlier part fails.
  return IsSound(map.info) && IsSound(map.objects) && IsSound(map.locations[0]) &&
         IsSound(map.chips) &&
         std::ranges::all_of(map.entries, [&](const auto& entry) { return IsSound(entry, map); });
}

bool IsSound(const BattleEventRecord& event) {
  // In a reinforcement `levelMin` is held to the range of character types, not of levels.
  return !event.IsReinforcement() || event.levelMin < kCharTypeCount;
}

bool IsSound(const SkillRecord& skill) {
  return IsIndexOrNone(skill.listOrder, kSkillCount + 1) &&
         std::ranges::all_of(skill.requirements, IsRequirement);
}

bool IsSound(const ForceRecord& force) {
  // -1 is allowed for the commander, as it becomes 0 here; the highest value that passes is
  // kCharTypeCount - 2.
  return InRange(force.commander + 1, kCharTypeCount) && AreIds(force.units, kUnitTableSize) &&
         AreIds(force.skills, kSkillCount) && InRange(force.skillCount, kForceSkillSlots + 1);
}

bool IsSound(const MissionRecord& mission) {
  switch (mission.rewardKind) {
    case MissionReward::kUnit:
    case MissionReward::kStock:
      return mission.rewardValue < kCharTypeCount;
    case MissionReward::kSkill:
      // Skill rewards count from 1, so 1 is tested as index 0 and a value of 0 fails.
      return InRange(mission.rewardValue - 1, kSkillCount);
    case MissionReward::kSpecialPart:
      // Mystery parts and unlocks share one numbering, also from 1.
      return InRange(mission.rewardValue - 1, kMysteryPartCount + kUnlockCount);
    default:
      return true;
  }
}

bool IsSound(const AreaBaseRecord& area) {
  return AreIds(area.missions, kMissionCount) && area.stars <= kMaxStars;
}

bool AreDevLevelsSound(const std::array<uint8_t, kDevTrackCount>& levels) {
  // Testing the highest level covers them all, since the bytes are unsigned and have no lower
  // limit to break.
  return std::ranges::max(levels) <= kMaxDevLevel;
}

bool IsSound(const stSystem& system) {
  return system.side < kSideCount && IsCursor(system.cursor) && IsCursor(system.select) &&
         system.phase >= BattlePhase::kSelect && system.phase <= BattlePhase::kReinforce &&
         IsIndexOrNone(system.location, kLocationsPerStage + 1) &&
         AreDevLevelsSound(system.devLevel) && system.hqPage >= HeadquartersPage::kAreaMap &&
         system.hqPage <= HeadquartersPage::kSortie && InRange(system.hqForce, kPlayerForceCount) &&
         InRange(system.hqSelect, kPlayerForceCount);
}

}  // namespace hextale
