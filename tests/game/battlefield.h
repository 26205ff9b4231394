#pragma once

#include "game/data/game_tables.h"
#include "support/platform_test.h"

namespace hextale {

/// For tests of the rules: an open plain of 12 x 12 cells, on the player's turn.
class BattlefieldTest : public PlatformTest {
 protected:
  static constexpr int kSoldier = 1;

  BattlefieldTest() {
    tables.map.info.width = tables.map.info.height = 12;
    tables.mapKinds[0].moveCost.fill(1);
    tables.system.side = kPlayerSide;
    tables.charBase[kSoldier].weapon = 1;
    stWeapon& type = tables.weapons[1];
    type = {.maxHp = 100, .move = 3, .weaponFlags = kWeaponAttacksAfterMoving, .unitClass = 1};
    type.defence.fill({.damagePercent = 100});
    type.attack[0] = {.damageMin = 20,
                      .damageMax = 30,
                      .attackCount = 1,
                      .ammo = 5,
                      .hit = 80,
                      .rangeMin = 1,
                      .rangeMax = 1};
  }

  /// A soldier of level 1. Its pilot and its unit type are its own, for a test to change.
  stUnit& Place(int side, Cell cell) {
    const int index = unitCount_++;
    stUnit& unit = tables.battleUnits[index];
    unit.CreateFromMapEntry({.side = static_cast<int16_t>(side), .type = kSoldier}, index);
    unit.SetCell(cell);
    return unit;
  }

  /// Puts the unit into force 1, whose only skill is the one returned.
  SkillRecord& GiveSkill(stUnit& unit) {
    unit.forceNo = 1;
    tables.forces[0] = {.skills = {1}, .skillCount = 1, .commanderAlive = 1};
    return tables.skills[0] = {.unitFilter = kFilterAll};
  }

  void ClearUnits() {
    tables.battleUnits.fill({});
    unitCount_ = 0;
  }

  GameTablesOwner owner;
  GameTables& tables = Tables();

 private:
  int unitCount_ = 0;
};

}  // namespace hextale
