/*
 * Applies single edits to the roster, forces, skills, stock, areas and points in Tables(). The
 * public functions return nothing, so a caller cannot tell an edit that was refused from one that
 * was made. Stored references are an index + 1, which leaves 0 for an empty slot. AddForceUnit
 * builds on the same CreatePlayerUnit as AddPlayerUnit, then links the unit and its force in both
 * directions.
 */
#include "game/data/campaign_edits.h"

#include <algorithm>

#include "game/data/game_tables.h"

namespace hextale {
namespace {

/// The index of the new unit in the roster, or -1.
int CreatePlayerUnit(int type, int level) {
  const int index = FindFreeUnitEntry(Tables().playerUnits);
  if (index < 0 || !InRange(type, kCharTypeCount)) return -1;
  Tables().playerUnits[index] = Tables().MakePilot(type, level);
  return index;
}

// Takes 64 bits so that a level plus a large delta cannot wrap before it is limited.
int ClampLevel(int64_t level) { return std::clamp(Saturate(level), 1, kMaxLevel); }

void SetAreaDisplay(int stageIndex, int locationIndex, int display) {
  const int index = FindAreaIndex(stageIndex, locationIndex);
  if (index >= 0) Tables().areas[index].display = display;
}

}  // namespace

void AddPlayerUnit(int type, int level) { CreatePlayerUnit(type, level); }

void SetPlayerUnitWeapon(int type, int weapon) {
  // Type 0 would match all free entries and make units of them.
  if (type == 0 || !InRange(weapon, kWeaponTypeCount)) return;
  for (stCharactorBase& pilot : Tables().playerUnits) {
    if (pilot.type == type) pilot.weapon = weapon;
  }
}

void SetPlayerUnitLevel(int type, int level) {
  for (stCharactorBase& pilot : Tables().playerUnits) {
    if (pilot.type == type && pilot.level != ClampLevel(level)) pilot.StartAtLevel(level);
  }
}

void AddPlayerUnitLevel(int type, int delta) {
  for (stCharactorBase& pilot : Tables().playerUnits) {
    const int level = ClampLevel(int64_t{pilot.level} + delta);
    // At level 1 a delta of -3 clamps back to 1, so such a unit is left as it is.
    if (pilot.type != type || pilot.level == level) continue;
    // Must be read before StartAtLevel and added to the exp that it leaves. If kExpPerLevel were
    // 100, an exp of 230 would carry over 30.
    const int progress = pilot.exp % kExpPerLevel;
    pilot.StartAtLevel(level);
    pilot.SetExp(pilot.exp + progress);
  }
}

void EnterUnitStock(int type, int mark) {
  if (!InRange(type, kCharTypeCount)) return;
  stCharactorBase entry = Tables().charBase[type];
  entry.type = type;
  // Mark 0 is stored as 1, because MergeProgress passes over stock entries whose stockMark is 0.
  entry.stockMark = mark + 1;
  AddToStock(Tables().unitStock, entry);
}

void SetSkillState(int skillIndex, int developed) {
  if (!InRange(skillIndex, kSkillCount) || !InRange(developed, 2)) return;
  Tables().skills[skillIndex].state = developed ? SkillState::kDeveloped : SkillState::kDiscovered;
}

void AddStrategyPoints(int add, int amount) {
  if (add != 0) {
    Tables().system.AddPoints(amount);
  } else {
    Tables().system.SubtractPoints(amount);
  }
}

void ShowAreaLocation(int stageIndex, int locationIndex) {
  // The location's own index serves as the display value; it is 0 or more, and only negative
  // values hide a location.
  SetAreaDisplay(stageIndex, locationIndex, locationIndex);
}

void HideAreaLocation(int stageIndex, int locationIndex) {
  SetAreaDisplay(stageIndex, locationIndex, -1);
}

void AddForceSkill(int forceIndex, int skillIndex) {
  if (!InRange(forceIndex, kPlayerForceCount) || !InRange(skillIndex, kSkillCount)) return;
  ForceRecord& force = Tables().forces[forceIndex];
  const auto slots = std::span(force.skills).first(force.skillCount);
  const auto slot = std::ranges::find(slots, 0);
  if (slot == slots.end()) return;
  *slot = skillIndex + 1;
  SkillState& state = Tables().skills[skillIndex].state;
  // Only raises the state: a skill that is already developed stays so.
  if (state == SkillState::kUndeveloped) state = SkillState::kDiscovered;
}

void AddForceUnit(int forceIndex, int type, int level) {
  if (!InRange(forceIndex, kPlayerForceCount)) return;
  const auto slots = std::span(Tables().forces[forceIndex].units).first(kForceRosterSlots);
  const auto slot = std::ranges::find_if(slots, [](int unit) { return unit <= 0; });
  if (slot == slots.end()) return;
  // Created only once a slot is found, or a full force would leave a new unit in the roster that
  // belongs to no force.
  const int index = CreatePlayerUnit(type, level);
  if (index < 0) return;
  // Both ends of the link must agree: for force index 0 and roster index 7, the unit gets force 1
  // and the slot gets 8.
  Tables().playerUnits[index].force = forceIndex + 1;
  *slot = index + 1;
}

}  // namespace hextale
