/*
 * Checks the rules for equipping skills, buying and rearming units and developing skills on
 * hand-filled game tables. A test writes to the shared tables, calls a rule function and compares
 * its result, or the tables it has changed. Skill numbers start at 1, so skill 1 stands in
 * skills[0].
 */
#include "game/rules/army.h"

#include <gtest/gtest.h>

#include "game/data/game_tables.h"
#include "game/rules/skill_development.h"

namespace hextale {
namespace {

class Army : public testing::Test {
 protected:
  // Stands before the reference below so that it is constructed first and destroyed last.
  GameTablesOwner owner;
  GameTables& tables = Tables();
};

TEST_F(Army, TheSearchForAnActiveForceWrapsAround) {
  EXPECT_EQ(FindActiveForce(2, 1), 2);
  tables.forces[0].active = 1;
  // A value of 2 does not count as active: the search from 0 passes index 1 and stops at 3.
  tables.forces[1].active = 2;
  tables.forces[3].active = 1;
  EXPECT_EQ(FindActiveForce(0, 1), 3);
  EXPECT_EQ(FindActiveForce(3, 1), 0);
  EXPECT_EQ(FindActiveForce(0, -1), 3);
  EXPECT_EQ(FindActiveForce(2, -1), 0);
}

TEST_F(Army, ASkillHasToFitInPlaceOfTheOldOneAndBeOfANewGroup) {
  tables.skills[0] = {.cost = 3, .group = 1};
  tables.skills[1] = {.cost = 1, .group = 2};
  // The two skills cost 3 + 1 of the 5 points, so the empty slot 2 takes a cost of 1 but not 2.
  // Replacing slot 0 frees its 3 points, so 4 fits and 5 does not. A group already present is
  // refused, even in the slot that holds it.
  const ForceRecord force{.skills = {1, 2}, .skillCount = 3, .skillPoints = 5};
  const struct {
    int slot;
    int16_t cost, group;
    bool fits;
  } cases[] = {{2, 1, 3, true},  {2, 2, 3, false}, {0, 4, 3, true},
               {0, 5, 3, false}, {0, 1, 1, false}, {0, 1, 2, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(CanEquipSkill(force, c.slot, {.cost = c.cost, .group = c.group}), c.fits)
        << c.slot << c.cost << c.group;
  }
}

TEST_F(Army, ARearmedUnitKeepsItsExperienceOnlyWithinItsKind) {
  tables.weapons[1] = {.price = 10, .kind = 1};
  tables.weapons[2] = {.price = 20, .kind = 1};
  tables.weapons[3] = {.price = 40, .kind = 2};
  tables.system.points = 100;
  stCharactorBase unit;
  // Level 3 starts with (3 - 1) * 100 = 200 experience. The three prices 10, 20 and 40 leave 30 of
  // the 100 points.
  BuyUnit(unit, {.level = 3, .agility = 7, .weapon = 1, .force = 4, .sortie = 1});
  EXPECT_EQ(std::tuple(unit.level, unit.exp, unit.force, unit.sortie), std::tuple(3, 200, 0, 0));
  unit.exp = 250;
  unit.force = 2;
  BuyUnit(unit, {.level = 9, .weapon = 2});
  EXPECT_EQ(std::tuple(unit.level, unit.exp, unit.weapon), std::tuple(3, 250, 2));
  BuyUnit(unit, {.level = 2, .weapon = 3});
  EXPECT_EQ(std::tuple(unit.level, unit.exp, unit.weapon), std::tuple(2, 100, 3));
  EXPECT_EQ(std::tuple(unit.agility, unit.force, tables.system.points), std::tuple(7, 2, 30));
}

TEST_F(Army, ATrackRisesAtItsPriceUpToTheTop) {
  // The cost is stored under the level to be reached, not the one being left.
  tables.skillLevels[1].levelCost[kMaxDevLevel] = 50;
  tables.system.devLevel[1] = kMaxDevLevel - 1;
  tables.system.points = 49;
  EXPECT_FALSE(RaiseTrack(1));
  tables.system.points = 50;
  EXPECT_TRUE(RaiseTrack(1));
  EXPECT_EQ(tables.system.points, 0);
  EXPECT_EQ(GetNextLevelCost(1), std::nullopt);
  EXPECT_FALSE(RaiseTrack(1));
}

TEST_F(Army, ASkillIsDevelopableWhenAllOfItsRequirementsHold) {
  tables.system.devLevel[2] = 3;
  tables.skills[1].state = SkillState::kDiscovered;
  tables.skills[2].state = SkillState::kHidden;
  // Codes from 901 name tracks: 903 is devLevel[2], and its level 3 satisfies a 4 but not a 5.
  // Lower codes name skills, where 1 asks for a discovered one. Empty requirements are skipped,
  // but at least one must be filled.
  const struct {
    SkillRequirement first, last;
    bool developable;
  } cases[] = {{{}, {}, false},       {{}, {903, 4}, true},     {{903, 5}, {}, false},
               {{1, 0}, {}, true},    {{1, 1}, {}, false},      {{2, 1}, {}, true},
               {{2, 0}, {}, false},   {{3, 0}, {}, false},      {{3, 1}, {}, false},
               {{500, 0}, {}, false}, {{2, 1}, {901, 2}, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsSkillDevelopable({.requirements = {c.first, {}, c.last}}), c.developable)
        << &c - cases;
  }
  EXPECT_FALSE(IsSkillDevelopable({.state = SkillState::kDiscovered, .requirements = {{{1, 0}}}}));
}

TEST_F(Army, TheSkillListFollowsTheListOrder) {
  // Skills 2 and 3 share order 5 and the later one wins. Skill 4 has order 0 and skill 5 is not
  // developed, so both are left out.
  const std::pair<SkillState, int16_t> skills[] = {
      {SkillState::kDeveloped, 200}, {SkillState::kDeveloped, 5},  {SkillState::kDeveloped, 5},
      {SkillState::kDeveloped, 0},   {SkillState::kDiscovered, 2}, {SkillState::kDeveloped, 1}};
  for (int i = 0; const auto& [state, order] : skills) {
    tables.skills[i++] = {.state = state, .listOrder = order};
  }
  EXPECT_EQ(BuildDevelopedSkillList(), (std::vector{6, 3, 1}));
}

}  // namespace
}  // namespace hextale
