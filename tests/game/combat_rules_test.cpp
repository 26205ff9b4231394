/*
 * Checks the fighting rules on a small battlefield: fight scripts, target forecasts, the unit
 * sheet, experience and recovery. A test places units, changes their weapons, characters or the
 * shared tables, then calls a rule and compares the result. Battle units hold a copy of their
 * weapon, while the terrain, force and skill tables are shared, so loops over cases clear the
 * units and reset the terrain first. Where a rule draws random numbers the seed is set before it,
 * since one draw more or less shifts the results after it.
 */
#include "game/rules/combat_rules.h"

#include <algorithm>
#include <functional>
#include <set>

#include "base/random.h"
#include "game/battlefield.h"
#include "game/data/force_skills.h"
#include "game/rules/combat_script.h"
#include "game/rules/unit_rules.h"
#include "game/rules/unit_sheet.h"

namespace hextale {
namespace {

/// The steps before the end mark, each as "op:value ".
std::string Describe(const CombatScript& script) {
  std::string text;
  for (const auto [op, value] : script) {
    if (op == FightOp::kEnd) return text;
    text += std::to_string(static_cast<int>(op)) + ":" + std::to_string(value) + " ";
  }
  // A script that starts with its end mark gives an empty string, as the fight without ammunition
  // expects, so a missing mark needs a text of its own.
  return "no end mark";
}

stOffence& Arms(const stUnit& unit) { return unit.GetWeapon().attack[0]; }

using Combat = BattlefieldTest;
using Arrangement = std::function<void(stUnit& attacker, stUnit& target)>;

// Seed 1 draws 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358.
TEST_F(Combat, SeededFightsGiveTheScriptsWorkedOutByHand) {
  // The steps are 1 the striking side, 2 the hit rate, 3 the roll, 4 the damage, 5 a status and 6
  // a critical's damage. In the first fight 41 is below 80 and hits, 18467 % 10 = 7 gives 20 + 7 =
  // 27, and 6334 goes to the critical check. The answer rolls 26500 % 100 = 0 and deals 20 + 19169
  // % 10 = 29. A miss takes just the roll, so the second fight's answer gets 18467 % 100 = 67.
  const struct {
    std::string_view name;
    Arrangement setup;
    std::string_view script;
  } fights[] = {
      {"the answer has half the hit rate", [](auto&, auto&) {},
       "1:0 2:80 3:41 4:27 1:1 2:40 3:0 4:29 "},
      {"a roll equal to the rate misses", [](auto& a, auto&) { Arms(a).hit = 41; },
       "1:0 2:41 3:41 4:0 1:1 2:40 3:67 4:0 "},
      {"a first strike kills the attacker",
       [](auto& a, auto& t) {
         // The first strike has the full rate of 80, not the halved one, and its 27 damage uses up
         // the attacker's HP, so nothing follows.
         Arms(t).attackFlags = kAttackFirstStrike;
         a.hp = 27;
       },
       "1:1 2:80 3:41 4:27 "},
      {"the attacker's own first strike wins",
       [](auto& a, auto& t) { Arms(a).attackFlags = Arms(t).attackFlags = kAttackFirstStrike; },
       "1:0 2:80 3:41 4:27 1:1 2:40 3:0 4:29 "},
      {"no answer at range",
       [](auto& a, auto& t) {
         Arms(a).rangeMax = Arms(t).rangeMax = 2;
         Arms(t).attackFlags = kAttackFirstStrike;
         t.SetCell({4, 6});
       },
       "1:0 2:80 3:41 4:27 "},
      {"a slowed target stops evading at once",
       [](auto& a, auto& t) {
         // All eight draws are used. 41 hits at 80 - 10 = 70, the damage is 27, 34 makes a
         // critical and 26500 goes with the status. The evasion no longer counts for the second
         // attack, which rolls 69 against 80 and deals 20 + 15724 % 10 = 24. The answer misses
         // with 58 against 40.
         Arms(a).attackCount = 2;
         t.GetWeapon().evasion = 10;
         t.GetWeapon().defence[0].criticalBonus = 34;
       },
       "1:0 2:70 3:41 5:1 6:27 2:80 3:69 4:24 1:1 2:40 3:58 4:0 "},
      {"a weakened target takes a full critical and deals half",
       [](auto& a, auto& t) {
         // The damage of 27 becomes 40, one and a half times as much rounded down, and no status
         // step follows. The answer's 29 is halved to 14.
         a.GetCharacter().accuracy = 68;
         t.status = UnitStatus::kWeakened;
       },
       "1:0 2:95 3:41 6:40 1:1 2:40 3:0 4:14 "},
      {"terrain halves the range, unless it is ignored",
       [&](auto&, auto& t) {
         // The range of 20 to 30 becomes 10 to 15, so the draw gives 10 + 18467 % 5 = 12. The
         // answer ignores the terrain and still deals 29.
         tables.mapKinds[0].defence[0] = 50;
         Arms(t).attackFlags = kAttackIgnoresTerrain;
       },
       "1:0 2:80 3:41 4:12 1:1 2:40 3:0 4:29 "},
      {"the greatest damage takes no draw",
       [&](auto& a, auto&) { GiveSkill(a).skillFlags = kSkillMaxDamage | kSkillAlwaysHits; },
       "1:0 2:100 3:41 4:30 1:1 2:40 3:34 4:20 "},
      {"an empty range still takes its draw", [](auto& a, auto&) { Arms(a).damageMax = 20; },
       "1:0 2:80 3:41 4:20 1:1 2:40 3:0 4:29 "},
      {"damage never heals", [&](auto&, auto& t) { GiveSkill(t).bonus[kBonusDefence] = -150; },
       "1:0 2:80 3:41 4:0 1:1 2:40 3:34 4:20 "},
      {"no ammunition, no fight", [](auto& a, auto&) { a.ammo[0] = 0; }, ""},
  };
  for (const auto& fight : fights) {
    ClearUnits();
    tables.mapKinds[0].defence[0] = 0;
    stUnit& attacker = Place(kPlayerSide, {4, 4});
    stUnit& target = Place(kPlayerSide, {4, 5});
    fight.setup(attacker, target);
    // A status in the script counts for its later steps, but building the script must not change
    // the real target.
    const UnitStatus status = target.status;
    SeedRandom(1);
    EXPECT_EQ(Describe(BuildCombatScript(attacker, target)), fight.script) << fight.name;
    EXPECT_EQ(target.status, status) << fight.name;
  }
}

// With 30000 HP on both sides, the target's 1000 attacks overrun the script, which has to be cut.
// An attack takes three steps, or four with a status, so attacker counts from 1 to 39 move the
// place where the cut falls. The step before the end mark must still be one that completes an
// attack.
TEST_F(Combat, EndlessSeriesAreCutBetweenTwoAttacks) {
  stUnit& attacker = Place(kPlayerSide, {4, 4});
  stUnit& target = Place(kEnemySide, {4, 5});
  attacker.hp = target.hp = 30000;
  attacker.GetCharacter().accuracy = 100;
  Arms(target).attackCount = 1000;
  for (int count = 1; count < 40; ++count) {
    Arms(attacker).attackCount = count;
    const CombatScript script = BuildCombatScript(attacker, target);
    const auto end = std::ranges::find(script, FightOp::kEnd, &stRealFight::op);
    ASSERT_NE(end, script.end());
    EXPECT_GE(end - script.begin(), 27);
    EXPECT_TRUE(end[-1].op == FightOp::kDamage || end[-1].op == FightOp::kCritical);
  }
}

TEST_F(Combat, ForecastsCountLevelsSkillsAndTheTargetsClass) {
  stUnit& attacker = Place(kPlayerSide, {4, 4});
  stUnit& flier = Place(kEnemySide, {4, 6});
  flier.GetWeapon().air = kAirClass;
  EXPECT_EQ(CollectTargets(&attacker).forecasts[1].expectedDamage, -1);

  attacker.GetWeapon().attack[1] = Arms(attacker);
  attacker.GetWeapon().attack[1].targetClass = kAirClass;
  attacker.RefillAmmo();
  flier.GetCharacter().level = 20;
  flier.GetCharacter().agility = 7;
  EXPECT_EQ(CalcHitRate(attacker, flier), 80 - 25 - 7);
  // The flier is two cells away, beyond the entry's reach of 1.
  EXPECT_EQ(CollectTargets(&attacker).count, 0);

  SkillRecord& skill = GiveSkill(attacker);
  // These raise the air entry's reach to 2, its hit rate to 48 + 2 = 50 and its attacks to 1 + 3 =
  // 4. With a mean damage of 25 the forecast is 25 * 4 * 50 / 100 = 50.
  skill.bonus[19] = 1;
  skill.bonus[17] = 2;
  skill.bonus[16] = 3;
  skill.bonus[11] = 40;  // Against ground units only.
  TargetList targets = CollectTargets(&attacker);
  EXPECT_EQ(targets.count, 1);
  EXPECT_EQ(targets.forecasts[1].hitRate, 50);
  EXPECT_EQ(targets.forecasts[1].expectedDamage, 25 * 4 * 50 / 100);
  EXPECT_EQ(CalcDamage(attacker, flier, 2, 10), 31);
  Arms(flier).attackFlags = kAttackFirstStrike;
  EXPECT_EQ(CalcDamage(attacker, flier), 12);

  // From {4, 3} the flier is three cells away, one more than the raised reach.
  attacker.SetMoveCell({4, 3});
  EXPECT_FALSE(IsInAttackRangeFromMoveCell(attacker, flier));
  attacker.state = UnitState::kMoved;
  attacker.GetWeapon().weaponFlags = 0;
  EXPECT_EQ(CollectTargets(&attacker).count, 0);

  // The filter is compared with the class of the unit that has the skill, here a ground unit, not
  // with that of its target.
  skill.unitFilter = kFilterAir;
  EXPECT_EQ(SumForceSkillBonus(attacker, 11), 0);
  skill.unitFilter = kFilterGround;
  EXPECT_EQ(SumForceSkillBonus(attacker, 11), 40);
  tables.forces[0].commanderAlive = 0;
  EXPECT_EQ(SumForceSkillBonus(attacker, 11), 0);
}

// The rolls of many seeds are the oracle: a plain draw from low to just short of high, or high
// itself under the skill of the greatest damage.
TEST_F(Combat, TheRollTheForecastAndTheSheetAgreeOnSkillsAndTheTargetsClass) {
  // low and high are the range after terrain and bonuses. The terrain comes first: with 50
  // percent, 20 / 2 + 3 = 13 and 30 / 2 + 5 = 20, where adding the bonuses first would give 11 and
  // 17.
  const struct {
    std::string_view name;
    std::function<void(stUnit& attacker, stUnit& target, SkillRecord& skill)> setup;
    int low, high;
  } cases[] = {
      {"no bonus against the ground", [](auto&, auto&, auto&) {}, 20, 30},
      {"the ground bonuses against the ground",
       [](auto&, auto&, auto& skill) {
         skill.bonus[8] = 3;
         skill.bonus[9] = 5;
         skill.bonus[14] = skill.bonus[15] = 40;
       },
       23, 35},
      {"the air bonuses against the air",
       [](auto&, auto& t, auto& skill) {
         t.GetWeapon().air = kAirClass;
         skill.bonus[8] = skill.bonus[9] = 40;
         skill.bonus[14] = 2;
         skill.bonus[15] = 4;
       },
       12, 30},
      {"bonuses after the terrain",
       [&](auto&, auto&, auto& skill) {
         tables.mapKinds[0].defence[0] = 50;
         skill.bonus[8] = 3;
         skill.bonus[9] = 5;
       },
       13, 20},
      {"a skill that ignores the terrain",
       [&](auto&, auto&, auto& skill) {
         tables.mapKinds[0].defence[0] = 50;
         skill.skillFlags = kSkillIgnoresTerrain;
         skill.bonus[9] = 5;
       },
       20, 35},
      {"the greatest damage",
       [](auto&, auto&, auto& skill) {
         // The flag alters the roll alone, which is then 35, while the forecast and the sheet keep
         // the mean of 27.
         skill.skillFlags = kSkillMaxDamage;
         skill.bonus[9] = 5;
       },
       20, 35},
      {"a skill for air units only",
       [](auto&, auto&, auto& skill) {
         skill.unitFilter = kFilterAir;
         skill.bonus[8] = skill.bonus[9] = 5;
       },
       20, 30},
      {"a fallen commander",
       [&](auto&, auto&, auto& skill) {
         tables.forces[0].commanderAlive = 2;
         skill.bonus[8] = skill.bonus[9] = 5;
       },
       20, 30},
  };
  // The roster entry has the unit type itself, the battle units a copy.
  stOffence& air = tables.weapons[1].attack[kAirClass];
  // The air entry gets a range of its own, so that using the wrong entry shows. It has to be ready
  // before units are placed, because their copies do not follow later changes.
  air = tables.weapons[1].attack[kGroundClass];
  air.targetClass = kAirClass;
  air.damageMin = 10;
  air.damageMax = 26;
  for (const auto& c : cases) {
    ClearUnits();
    tables.mapKinds[0].defence[0] = 0;
    stUnit& attacker = Place(kPlayerSide, {4, 4});
    stUnit& target = Place(kEnemySide, {4, 5});
    // The roster entry is described from its character record alone, so that record has to name
    // the force whose skills count.
    attacker.GetCharacter().force = 1;
    // A critical would lift the damage out of the range; this bonus keeps it from happening.
    target.GetWeapon().defence.fill({.damagePercent = 100, .criticalBonus = -100});
    SkillRecord& skill = GiveSkill(attacker);
    c.setup(attacker, target, skill);
    const int targetClass = target.GetWeapon().air;
    const auto sheetDamage = [&](const UnitSheet& sheet) {
      const std::optional<AttackFigures>& figures = sheet.attacks[targetClass];
      return figures ? figures->damage : -1;
    };

    std::set<int> rolled;
    // The widest range has 18 values, 12 to 29, and 400 seeds have to bring up every one of them.
    for (uint32_t seed = 1; seed <= 400; ++seed) {
      SeedRandom(seed);
      rolled.insert(RollAttack(attacker, target).damage);
    }
    std::set<int> drawable;
    for (int damage = c.low; damage < c.high; ++damage) drawable.insert(damage);
    if (HasForceSkillFlag(attacker, kSkillMaxDamage)) drawable = {c.high};
    EXPECT_EQ(rolled, drawable) << c.name;

    const int mean = c.low + (c.high - c.low) / 2;
    EXPECT_EQ(CalcForecastDamage(attacker, target), mean) << c.name;
    EXPECT_EQ(sheetDamage(DescribeUnit(attacker, &target)), mean) << c.name;
    // Without a target the sheet has no terrain to count, so these figures are compared only where
    // the terrain gives no defence.
    if (tables.mapKinds[0].defence[0] == 0) {
      EXPECT_EQ(sheetDamage(DescribeUnit(attacker)), mean) << c.name;
      EXPECT_EQ(sheetDamage(DescribeRosterEntry(attacker.GetCharacter())), mean) << c.name;
    }
  }
}

// The sheet's figures for an entry are those that the rules use against a unit of its class.
TEST_F(Combat, TheSheetCountsTheSkillsAgainstTheClassThatTheRulesDo) {
  for (const int targetClass : {kGroundClass, kAirClass}) {
    ClearUnits();
    stUnit& attacker = Place(kPlayerSide, {4, 4});
    stUnit& target = Place(kEnemySide, {4, 7});  // In reach of both entries.
    target.GetWeapon().air = targetClass;
    attacker.GetWeapon().attack[1] = Arms(attacker);
    attacker.GetWeapon().attack[1].targetClass = kAirClass;
    attacker.RefillAmmo();
    SkillRecord& skill = GiveSkill(attacker);
    // Count, hit, least and greatest range: against the ground, then against the air.
    skill.bonus[10] = 1, skill.bonus[11] = 3, skill.bonus[12] = 0, skill.bonus[13] = 2;
    // From one attack at a reach of 1, the ground entry comes to 2 attacks at 1 to 3 cells and the
    // air entry to 3 attacks at 2 to 5.
    skill.bonus[16] = 2, skill.bonus[17] = 5, skill.bonus[18] = 1, skill.bonus[19] = 4;

    const std::optional<AttackFigures> figures = DescribeUnit(attacker).attacks[targetClass];
    ASSERT_TRUE(figures) << targetClass;
    const AttackFigures& sheet = *figures;
    EXPECT_EQ(sheet.attackCount, CalcAttackCount(attacker, target)) << targetClass;
    EXPECT_EQ(sheet.hit, CalcHitRate(attacker, target)) << targetClass;
    std::vector<int> inRange;
    for (int distance = 1; distance <= 7; ++distance) {
      target.SetCell({4, 4 + distance});
      if (IsInAttackRange(attacker, target)) inRange.push_back(distance);
    }
    ASSERT_FALSE(inRange.empty()) << targetClass;
    EXPECT_EQ(sheet.rangeMin, inRange.front()) << targetClass;
    EXPECT_EQ(sheet.rangeMax, inRange.back()) << targetClass;
    // Matching ends could hide a gap, so the number of cells in range is compared too.
    EXPECT_EQ(inRange.size(), sheet.rangeMax - sheet.rangeMin + 1) << targetClass;
  }
}

TEST_F(Combat, SkillBonusesCountWhileTheCommanderMarkIs1AndFlagsWhileItIsNot0) {
  stUnit& unit = Place(kPlayerSide, {4, 4});
  SkillRecord& skill = GiveSkill(unit);
  skill.bonus[kBonusMove] = 2;
  skill.skillFlags = kSkillCaptures;
  for (const int mark : {0, 1, 2, -1}) {
    tables.forces[0].commanderAlive = static_cast<int16_t>(mark);
    EXPECT_EQ(SumForceSkillBonus(unit, kBonusMove), mark == 1 ? 2 : 0) << mark;
    EXPECT_EQ(HasForceSkillFlag(unit, kSkillCaptures), mark != 0) << mark;
  }
}

TEST_F(Combat, AttacksAreRatedByBothSidesLosses) {
  stUnit& attacker = Place(kPlayerSide, {4, 4});
  stUnit& target = Place(kEnemySide, {4, 5});
  // Each expects to deal 20, which is a fifth of the other's HP.
  EXPECT_EQ(RateCounterAttack(attacker, target), 1);
  // A loss of 20 out of 105 is a smaller share than the attacker's 20 out of 100, so the rating
  // moves from 1 for equal losses to 2.
  target.GetWeapon().maxHp = 105;
  EXPECT_EQ(RateCounterAttack(attacker, target), 2);
  Arms(target).rangeMin = Arms(target).rangeMax = 2;
  EXPECT_EQ(RateCounterAttack(attacker, target), 0);
  attacker.ammo[0] = 0;
  attacker.UseAmmoAgainst(target);
  EXPECT_EQ(attacker.ammo[0], 0);
  EXPECT_EQ(RateCounterAttack(attacker, target), 2);
}

TEST_F(Combat, ExperienceFollowsTheLevelGapAndStopsAtLevel99) {
  stUnit& unit = Place(kPlayerSide, {4, 4});
  stUnit& veteran = Place(kEnemySide, {4, 5});
  // A level is worth 100 points, so level 30 starts at 29 * 100 = 2900, and fighting a far weaker
  // unit adds nothing to it. The other unit gains 24, too little for a level, and then 120 for the
  // kill.
  veteran.GetCharacter().StartAtLevel(30);
  AwardCombatExp(unit, veteran);
  AwardCombatExp(veteran, unit);
  EXPECT_EQ(veteran.GetCharacter().exp, 2900);
  EXPECT_FALSE(CheckLevelUp(unit));
  AwardKillExp(unit, veteran);
  EXPECT_EQ(unit.GetCharacter().exp, 24 + 120);
  EXPECT_TRUE(CheckLevelUp(unit));

  // 9890 already lies in level 99, which starts at 9800, so the capture award on top must not
  // raise the level further.
  unit.GetCharacter().exp = 9890;
  AwardCaptureExp(unit);
  CheckLevelUp(unit);
  EXPECT_EQ(unit.GetCharacter().level, 99);
}

TEST_F(Combat, SupplyPointsRepairTheirOwnersAndStatusesWearOff) {
  tables.categories[1].supplyMask = 1;
  tables.map.objects[1] = {.owner = kEnemySide, .category = 1};
  tables.map.chips[CellIndex({4, 4})].object = 1;
  stUnit& unit = Place(kPlayerSide, {4, 4});
  unit.hp = 85;
  unit.ammo[0] = 0;
  unit.status = UnitStatus::kSlowed;
  EXPECT_EQ(unit.GetRepairNeed(), 15 + 61 + 10);

  unit.GetCharacter().recovery = 40;
  SeedRandom(1);
  EXPECT_EQ(RecoverAtTurnStart(unit), kNothingRecovered);  // 41 is not below 40 + 1.
  EXPECT_EQ(unit.movePoints, 1);
  unit.GetCharacter().recovery = 67;
  // The second draw gives 18467 % 100 = 67, which is below 67 + 1, so the status ends and the move
  // points return. The result 0 means that no HP came back, which differs from kNothingRecovered.
  EXPECT_EQ(RecoverAtTurnStart(unit), 0);
  EXPECT_EQ(unit.movePoints, 3);

  tables.map.objects[1].Capture(kPlayerSide);
  unit.GetCharacter().recovery = 0;
  // Once its own side holds the point, the unit's HP goes from 85 to 95 and then to 100, where it
  // stops.
  EXPECT_EQ(RecoverAtTurnStart(unit), 10);
  EXPECT_EQ(RecoverAtTurnStart(unit), 5);
  EXPECT_EQ(RecoverAtTurnStart(unit), kNothingRecovered);
  EXPECT_EQ(unit.GetRepairNeed(), 0);

  unit.GetWeapon().maxHp = unit.hp = 0;
  EXPECT_EQ(unit.GetRepairNeed(), 0);
}

}  // namespace
}  // namespace hextale
