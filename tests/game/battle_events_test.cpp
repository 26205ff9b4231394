// The rules behind the dialogues, missions, reinforcements, unit lists and status panels.

#include <gmock/gmock.h>

#include "base/random.h"
#include "battlefield.h"
#include "game/rules/battle_talk.h"
#include "game/rules/combat_rules.h"
#include "game/rules/hex_geometry.h"
#include "game/rules/reinforcements.h"
#include "game/rules/sub_missions.h"
#include "game/rules/unit_lists.h"
#include "game/rules/unit_rules.h"
#include "game/rules/unit_sheet.h"

namespace hextale {
namespace {

using enum EventTrigger;
using testing::ElementsAre;

// Sets up one unit on each side and a cast that names them, so that a test has only to add events
// and ask which talk is chosen. Events are stored from index 0 in the order of the AddEvent calls.
class BattleTalk : public BattlefieldTest {
 protected:
  // The defaults restrict nothing: the level range goes up to the maximum and a count of -1 never
  // runs out. The result refers to the entry in the tables, so a test can tighten the event
  // afterwards.
  BattleEventRecord& AddEvent(EventTrigger trigger, int16_t speaker1,
                              int16_t speaker2 = kNoSpeaker) {
    return tables.events[eventCount_++] = {.trigger = trigger,
                                           .speaker1 = speaker1,
                                           .speaker2 = speaker2,
                                           .levelMax = kMaxLevel,
                                           .count = -1};
  }

  std::optional<Talk> Choose(EventTrigger trigger, const BattleEventRecord* lastShown = nullptr) {
    return ChooseTalk(trigger, cast, personalities, lastShown);
  }

  // The units are placed in the order of declaration, so own is battle unit 0 and enemy is battle
  // unit 1. The cast takes their addresses and therefore has to follow them.
  stUnit& own = Place(kPlayerSide, {1, 1});
  stUnit& enemy = Place(kEnemySide, {1, 2});
  TalkCast cast{.selected = &own, .target = &enemy, .lastDestroyed = &enemy, .lastDamaged = &own};
  Personalities personalities{};

 private:
  int eventCount_ = 0;
};

TEST_F(BattleTalk, EachTriggerCastsItsOwnSpeakers) {
  // Gives own a type different from the enemy's, so that a code that fits one of them cannot fit
  // the other by accident.
  own.GetCharacter().type = 7;
  const struct {
    EventTrigger trigger;
    const stUnit* first;
    const stUnit* second;
  } cases[] = {{kTurnStart, &own, &enemy},      {kAttack, &own, &enemy},
               {kDestroyed, &enemy, nullptr},   {kKill, &own, &enemy},
               {kDamaged, &own, nullptr},       {kWait, &own, nullptr},
               {kMissionAchieved, &own, &enemy}};
  for (const auto& [trigger, first, second] : cases) {
    // Nothing may be found before the trigger's own event exists, although events for the earlier
    // triggers are already in the table.
    EXPECT_FALSE(Choose(trigger));
    // The second speaker is filled in for all triggers. Those that cast a single speaker, such as
    // kWait, ignore it and still choose the event.
    const BattleEventRecord& event =
        AddEvent(trigger, first == &own ? 7 : kSoldier, kEnemySpeaker + kSoldier);
    const Talk talk = Choose(trigger).value();
    EXPECT_EQ(talk.event, &event);
    EXPECT_EQ(talk.speaker1, first);
    EXPECT_EQ(talk.speaker2, second);
  }
  cast.lastDestroyed = &own;
  // Events were added in the order of the cases, so index 3 is the kKill event. Any second speaker
  // is allowed here, which leaves the destroyed attacker as the reason for the refusal.
  tables.events[3].speaker2 = kAnySpeaker;
  EXPECT_FALSE(Choose(kKill)) << "the attacker itself was destroyed";
  enemy.state = UnitState::kDestroyed;
  EXPECT_FALSE(Choose(kMissionAchieved)) << "a speaker has left the map";
}

TEST_F(BattleTalk, ASpeakerHasToFitCodeLevelAndPersonality) {
  BattleEventRecord& event = AddEvent(kWait, kAnySpeaker);
  // Changes the one event in place and makes the unit the selected one, since kWait takes its
  // speaker from there.
  const auto fits = [&](const stUnit& unit, int code) {
    cast.selected = &unit;
    event.speaker1 = code;
    return Choose(kWait).has_value();
  };
  EXPECT_TRUE(fits(own, kSoldier));
  EXPECT_FALSE(fits(own, kSoldier + 1));
  EXPECT_FALSE(fits(own, kEnemySpeaker + kSoldier));
  // kEnemySpeaker without a type added stands for an enemy commander, so the plain enemy is
  // refused until it gets the flag below.
  EXPECT_FALSE(fits(enemy, kEnemySpeaker));
  enemy.GetCharacter().charFlags = own.GetCharacter().charFlags = kCharCommander;
  EXPECT_TRUE(fits(enemy, kEnemySpeaker));
  EXPECT_FALSE(fits(own, kEnemySpeaker));
  // Stays at 2 for the rest of the test. The heroine below passes because her own level 2 is used
  // instead of the unit's.
  event.levelMin = 2;
  EXPECT_FALSE(fits(own, kAnySpeaker));

  // A force's commander speaks as the force's heroine, and in her mood.
  tables.charBase[9] = {.level = 2, .type = 9};
  // Commander 8 leads to charBase[9], one entry further on. Force 2 likewise takes its mood from
  // personalities[1].
  tables.GetForce(2).commander = 8;
  own.forceNo = 2;
  own.forceSlot = 1;
  EXPECT_TRUE(fits(own, 9));
  personalities[1].kindness = -1;
  EXPECT_FALSE(fits(own, 9));
  // varTest2 works as a lower bound for kindness: -1 fails against 0 and passes against -5.
  event.varTest2 = -5;
  EXPECT_TRUE(fits(own, 9));
  event.varTest1 = -1;
  EXPECT_FALSE(fits(own, 9));
}

TEST_F(BattleTalk, EventsRunOutAndAreNotRepeatedWhileThereIsAChoice) {
  const BattleEventRecord& always = AddEvent(kWait, kAnySpeaker);
  BattleEventRecord& thrice = AddEvent(kWait, kAnySpeaker);
  thrice.count = 3;
  std::string shown;
  // Starting with the unlimited event as the last one shown makes the first choice fall on the
  // other.
  const BattleEventRecord* last = &always;
  for (int i = 0; i < 8; ++i) {
    // ChooseTalk itself counts the event down. The two alternate until the third 't' uses up the
    // count, and then 'a' is repeated because it is the only one left.
    last = Choose(kWait, last)->event;
    shown += last == &always ? 'a' : 't';
  }
  EXPECT_EQ(shown, "tatataaa");
  EXPECT_EQ(always.count, -1);
}

TEST_F(BattleTalk, TheChanceIsDrawnBeforeTheSpeakerAndTheChoice) {
  Place(kEnemySide, {3, 3});
  // A negative turn is a chance in percent. The first draw gives 41, which is below 42, so the
  // event passes; with -41 it fails.
  AddEvent(kTurnStart, kEnemySpeaker + kSoldier).turn = -42;
  // Seed 1 draws 41, 18467 and 6334, and then 26500.
  SeedRandom(1);
  // There are two enemies to choose from, and 18467 is odd, so the second of them speaks. It is
  // battle unit 2, because own takes entry 0.
  EXPECT_EQ(Choose(kTurnStart).value().speaker1, &tables.battleUnits[2]);
  // Three draws have been used, one of them for choosing among a single event. Leaving that draw
  // out would shift all later random numbers.
  EXPECT_EQ(Random(), 26500);
  tables.events[0].turn = -41;
  SeedRandom(1);
  EXPECT_FALSE(Choose(kTurnStart));
  // A failed chance ends the matter after one draw, so the next number is the second of the
  // sequence.
  EXPECT_EQ(Random(), 18467);
}

class SubMissions : public BattlefieldTest {
 protected:
  // Location 1 uses areas[0], and mission number 1 is missions[0]. Turn 5 is the point against
  // which the tests set their deadlines.
  SubMissions() {
    tables.system.stage = tables.system.location = 1;
    tables.system.turn = 5;
    tables.areas[0].missions = {1, 2, 3};
  }
};

TEST_F(SubMissions, EachConditionHasItsTestAndItsKindOfDeadline) {
  using enum MissionCondition;
  // Each side has one unit alive and one destroyed. The destroyed enemy is a soldier and the
  // living one is of type 2, which gives the type conditions a case of each kind.
  Place(kPlayerSide, {0, 0});
  Place(kPlayerSide, {0, 1}).state = UnitState::kDestroyed;
  Place(kEnemySide, {0, 2}).state = UnitState::kDestroyed;
  Place(kEnemySide, {0, 3}).GetCharacter().type = 2;
  tables.map.chips[CellIndex({4, 4})].object = 1;
  tables.map.objects[1] = {.owner = kPlayerSide, .category = 1};
  tables.map.chips[CellIndex({5, 4})].object = 2;
  tables.map.objects[2] = {.owner = kEnemySide, .category = 1};
  // For destroying, the deadline is the last turn that counts: 5 still passes on turn 5 and 4 does
  // not. For losing few units or keeping a type alive it is the turn to hold out until, so 5
  // passes and 6 is too early. Without a deadline the state alone decides.
  const struct {
    MissionRecord mission;
    bool achieved;
  } cases[] = {
      {{.condition = kCaptureCell, .x = 4, .y = 4}, true},
      {{.condition = kCaptureCell, .x = 5, .y = 4}, false},
      {{.condition = kCaptureCell, .x = -1, .y = -1}, false},
      {{.deadline = 5, .condition = kDestroyCount, .count = 1}, true},
      {{.deadline = 4, .condition = kDestroyCount, .count = 1}, false},
      {{.condition = kDestroyCount, .count = 2}, false},
      {{.condition = kDestroyType, .targetType = kSoldier}, true},
      {{.condition = kDestroyType, .targetType = 2}, false},
      {{.deadline = 5, .condition = kLoseAtMost, .count = 1}, true},
      {{.deadline = 6, .condition = kLoseAtMost, .count = 1}, false},
      {{.condition = kLoseAtMost, .count = 0}, false},
      {{.deadline = 4, .condition = kKeepTypeAlive, .targetType = kSoldier}, true},
      {{.condition = kKeepTypeAlive, .targetType = 2}, false},
  };
  for (const auto& test : cases) {
    tables.missions[0] = test.mission;
    // The result is the mission's index within the area, or -1 if none is achieved.
    EXPECT_EQ(CheckSubMissions(test.mission.condition), test.achieved ? 0 : -1) << &test - cases;
  }
}

TEST_F(SubMissions, AnExpiredMissionHidesLaterOnesButADoneOrOpenOneDoesNot) {
  constexpr auto kKind = MissionCondition::kDestroyCount;
  // A count of 0 is met without any destroyed enemy, so the first and third missions are achieved
  // from the start and only their place in the list matters.
  tables.missions[0] = {.condition = kKind};
  tables.missions[1] = {.condition = kKind, .count = 9};
  tables.missions[2] = {.condition = kKind};
  tables.areas[0].missionDone[0] = 1;
  EXPECT_EQ(CheckSubMissions(kKind), 2);
  // The deadline lies before turn 5, so the second mission has expired. The search stops there and
  // does not reach the achieved third one.
  tables.missions[1].deadline = 4;
  EXPECT_EQ(CheckSubMissions(kKind), -1);
  tables.missions[1].deadline = 0;
  // With location 0 there is no current area, and so no mission to check, even though the deadline
  // is gone again.
  tables.system.location = 0;
  EXPECT_EQ(CheckSubMissions(kKind), -1);
}

class Reinforcements : public BattlefieldTest {
 protected:
  static constexpr Cell kCell{4, 4};

  Reinforcements() { tables.system.turn = 2; }

  // A reinforcement uses the fields of a talk event in its own way: speaker1 marks the kind,
  // speaker2 is the camp, levelMin the unit's type, levelMax its level, varTest1 and varTest2 the
  // cell, and option the AI mode. The member refers to the table entry just assigned.
  BattleEventRecord& event = tables.events[300] = {.turn = 2,
                                                   .speaker1 = BattleEventRecord::kReinforcement,
                                                   .speaker2 = 1,
                                                   .levelMin = kSoldier,
                                                   .levelMax = 4,
                                                   .varTest1 = kCell.x,
                                                   .varTest2 = kCell.y,
                                                   .count = 1,
                                                   .option = kAiGuard};
};

TEST_F(Reinforcements, AnAllyArrivesReadyAndOnlyForThisBattle) {
  event.speaker1 = BattleEventRecord::kCommanderReinforcement;
  EXPECT_EQ(CountDueReinforcements(), 1);
  RunNextReinforcement();
  EXPECT_EQ(CountDueReinforcements(), 0);

  const stUnit& unit = *FindUnitAt(kCell);
  EXPECT_EQ(unit.state, UnitState::kReady);
  EXPECT_EQ(unit.hp, 100);
  EXPECT_EQ(unit.aiMode, kAiGuard);
  EXPECT_EQ(unit.forceNo, kAlliedCampForce);
  EXPECT_TRUE(unit.IsForceCommander());
  // Level 4 brings (4 - 1) * 100 = 300 experience.
  EXPECT_EQ(tables.playerUnits[0].exp, 300);
  EXPECT_EQ(tables.playerUnits[0].sortie, 1);
  const ForceRecord& camp = tables.GetForce(kAlliedCampForce);
  EXPECT_EQ(camp.placement, ForcePlacement::kPlaced);
  // Force records hold roster numbers counted from 1, so this is playerUnits[0].
  EXPECT_EQ(camp.units[0], 1);
  EXPECT_EQ(camp.commanderAlive, 1);
}

TEST_F(Reinforcements, TheLaterCampsFightForTheComputerAndLevelsAreClamped) {
  event.speaker2 = 4;
  event.levelMax = 0;
  // Camp 4 belongs to the computer, so its units do not come while it is the player's turn.
  EXPECT_FALSE(IsReinforcementDue(event));
  tables.system.side = kEnemySide;
  RunNextReinforcement();
  EXPECT_EQ(FindUnitAt(kCell)->side, kEnemySide);
  EXPECT_EQ(tables.camp4Force.units[0], 1);
  // The record's level 0 is raised to 1, which also keeps the experience at 0 instead of -100.
  EXPECT_EQ(tables.enemyUnits[0].level, 1);
  EXPECT_EQ(tables.enemyUnits[0].exp, 0);
}

TEST_F(Reinforcements, TheyFillTwoRingsFromTheTopAndThenFailWithoutATrace) {
  // The cell itself, 6 around it and 12 in the second ring make 19 places. RunReinforcement leaves
  // the count alone, so the record can be run repeatedly although its count is 1.
  for (int i = 0; i < 19; ++i) ASSERT_TRUE(RunReinforcement(event));
  EXPECT_EQ(tables.battleUnits[1].GetCell(), (Cell{4, 3}));
  EXPECT_EQ(tables.battleUnits[2].GetCell(), (Cell{5, 3}));
  // Unit 0 has the centre and units 1 to 6 the first ring, so unit 7 is the first of the second
  // ring. Both rings start at the top.
  EXPECT_EQ(tables.battleUnits[7].GetCell(), (Cell{4, 2}));
  EXPECT_EQ(HexDistance(tables.battleUnits[18].GetCell(), kCell), 2);

  RunNextReinforcement();
  // The count is used up even though nobody could be placed. Otherwise the event would stay due
  // and be tried again and again.
  EXPECT_EQ(event.count, 0);
  EXPECT_EQ(GetRosterExtent(), 19);
  EXPECT_EQ(tables.GetForce(kAlliedCampForce).units[19], 0);
}

TEST_F(Reinforcements, BadRecordsAndFullTablesBringNobody) {
  // A copy, not a reference, because event is overwritten in the loop. It is restored each time so
  // that only one field is bad.
  const BattleEventRecord sound = event;
  for (const auto field :
       {&BattleEventRecord::speaker2, &BattleEventRecord::levelMin, &BattleEventRecord::varTest1}) {
    event = sound;
    event.*field = -9;
    EXPECT_FALSE(RunReinforcement(event));
  }
  tables.GetForce(kAlliedCampForce).units.fill(1);
  EXPECT_FALSE(RunReinforcement(sound));
  tables.GetForce(kAlliedCampForce) = {};
  // A weapon other than 0 marks a roster entry as taken, so this fills the whole table.
  tables.playerUnits.fill({.weapon = 1});
  EXPECT_FALSE(RunReinforcement(sound));
  EXPECT_EQ(CountSideUnits(kPlayerSide).alive, 0);
}

using UnitLists = BattlefieldTest;

TEST_F(UnitLists, TheExchangeSortDecidesTies) {
  // Ascending icons put unit 4 first, and the negative icon goes behind the others. Exchanging
  // unit 4 with unit 0 throws unit 0 to the back, behind unit 1 with the same icon. A stable sort
  // would give 4, 0, 1, 3 instead.
  for (const int icon : {2, 2, 0, -1, 1}) Place(kPlayerSide, {}).GetWeapon().icon = icon;
  tables.battleUnits[2].state = UnitState::kFree;
  SortBattleUnits();
  std::vector<int> order;
  for (const stUnit* unit : ListUnitsOfSide(kPlayerSide)) order.push_back(unit->tableIndex);
  EXPECT_THAT(order, ElementsAre(4, 1, 0, 3));
  // Free entries are sorted to the end of the table.
  EXPECT_EQ(tables.battleUnits[4].state, UnitState::kFree);
}

TEST_F(UnitLists, TheAutomaticSortieStopsAtTheLimitOrAfterAUnitWithoutAClass) {
  for (int i = 0; i < 40; ++i) Place(kPlayerSide, {});
  // Each call starts again from all forty units, so a low limit does not affect the next call.
  const auto countReady = [&](int limit) {
    tables.map.locations[0].sortieLimit = limit;
    MakeReady();
    return ListUnitsOfSide(kPlayerSide).size();
  };
  // A limit of 0 means 30, not none.
  EXPECT_EQ(countReady(0), 30);
  EXPECT_EQ(countReady(12), 12);
  EXPECT_EQ(countReady(99), 40);
  tables.battleUnits[4].GetWeapon().unitClass = 0;
  // Unit 4 itself still goes out, and it is the fifth; the units after it stay behind.
  EXPECT_EQ(countReady(12), 5);
}

using UnitSheets = BattlefieldTest;

TEST_F(UnitSheets, FiguresCountSkillsTargetAndStatus) {
  stUnit& unit = Place(kPlayerSide, {1, 1});
  SkillRecord& skill = GiveSkill(unit);
  skill.bonus[kBonusMaxHp] = 15;
  skill.bonus[kBonusMove] = 2;
  skill.bonus[kBonusDamageMax] = 9;
  skill.bonus[kBonusHit] = 5;
  skill.bonus[kBonusRangeMax] = skill.bonus[kBonusAttackCount] = 1;
  unit.ammo[0] = 3;
  // The figures include the skill: damage 20 + 9, hit rate 80 + 5, and 1 + 1 for the longest range
  // and for the attacks.
  AttackFigures expected{.ammo = 3,
                         .maxAmmo = 5,
                         .rangeMin = 1,
                         .rangeMax = 2,
                         .damage = 29,
                         .hit = 85,
                         .attackCount = 2};
  EXPECT_EQ(DescribeUnit(unit).attacks[kGroundClass], expected);
  EXPECT_EQ(DescribeUnit(unit).attacks[kAirClass], std::nullopt);
  EXPECT_EQ(DescribeUnit(unit).maxHp, 115);

  // A roster entry is described from the character alone, so the force has to be named there for
  // the skill to count. It has fought no battle yet and shows full ammunition, 5 instead of 3.
  unit.GetCharacter().force = 1;
  const UnitSheet roster = DescribeRosterEntry(unit.GetCharacter());
  EXPECT_EQ(roster.hp, 115);
  EXPECT_EQ(roster.move, 5);
  EXPECT_EQ(roster.attacks[kGroundClass]->ammo, 5);

  stUnit& target = Place(kEnemySide, {9, 9});
  target.GetWeapon().evasion = 30;
  target.GetWeapon().defence.fill({.damagePercent = 50});
  EXPECT_EQ(DescribeUnit(unit, &target).attacks[kGroundClass]->hit, CalcHitRate(unit, target));
  EXPECT_EQ(DescribeUnit(unit, &target).attacks[kGroundClass]->damage,
            CalcDamage(unit, target, 0, 9));

  unit.status = UnitStatus::kWeakened;
  // The defence lets 50 percent of 29 through, which is 14, and the weakened status halves that to
  // 7. A second halving would leave 3.
  EXPECT_EQ(DescribeUnit(unit, &target).attacks[kGroundClass]->damage, 7) << "halved only once";

  // The ground weapon cannot be aimed at an air unit, so its figures fall back to those without a
  // target: hit rate 85 again, and 29 halved to 14 by the status.
  target.GetWeapon().air = kAirClass;
  expected.damage = 14;
  EXPECT_EQ(DescribeUnit(unit, &target).attacks[kGroundClass], expected);
  EXPECT_EQ(DescribeUnit(unit).condition, 50);
}

}  // namespace
}  // namespace hextale
