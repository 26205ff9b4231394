// Victory, deployment and the think routine's plans.

#include <gmock/gmock.h>

#include "game/battlefield.h"
#include "game/rules/deployment.h"
#include "game/rules/think_routine.h"
#include "game/rules/unit_rules.h"
#include "game/rules/victory.h"

namespace hextale {
namespace {

using testing::ElementsAre;

class BattleRules : public BattlefieldTest {
 protected:
  enum Category : uint16_t { kBase = 1, kDepot };

  BattleRules() {
    // Only the base has the flag that victory counts. The depot can be captured and supplies
    // units, but it is no base.
    tables.categories[kBase] = {.categoryFlags = kCategoryBase, .supplyMask = 1};
    tables.categories[kDepot] = {.categoryFlags = kCategoryCapturable, .supplyMask = 1};
    // Unused entries must not pass for units or deployment points of the map.
    tables.map.entries.fill({.side = stMapEnemy::kUnusedSide});
  }

  void AddObject(Cell cell, Category category, int owner) {
    // Objects are numbered from 1, because 0 on a map cell means that there is none.
    stMapObject& object = tables.map.objects[++objectCount];
    object = {.category = category};
    object.owner = owner;
    object.x = cell.x;
    object.y = cell.y;
    tables.map.chips[CellIndex(cell)].object = objectCount;
  }

  void FillForce(int count) {
    tables.forces[0] = {.active = 1};
    for (int i = 0; i < count; ++i) {
      tables.playerUnits[i] = {.weapon = 1, .force = 1};
      // Leaves units[0], the commander's place, empty, so that the tests can see how the roster is
      // built without one.
      tables.forces[0].units[i + 1] = i + 1;
    }
    BuildForceUnits();
  }

  std::vector<Cell> GetPlayerCells() {
    std::vector<Cell> cells;
    ForEachUnitOfSide(kPlayerSide, [&](const stUnit& unit) { cells.push_back(unit.GetCell()); });
    return cells;
  }

  int objectCount = 0;
};

TEST_F(BattleRules, EachVictoryTypeDecidesByItsOwnCondition) {
  using enum VictoryType;
  using enum BattleOutcome;
  struct Army {
    int units, bases, lostCommanders;
  };
  // The condition compares with victoryCount, which is 1: reducing to one enemy wins, and being
  // down to one unit or base of one's own loses. If both outcomes apply, as with no unit on either
  // side, it is a defeat. An unknown type decides nothing and is lost at the limit.
  const struct {
    VictoryType type;
    Army player, enemy;
    BattleOutcome outcome, pastTurnLimit;
  } cases[] = {
      {kRout, {1, 0, 2}, {1, 0, 2}, kUndecided, kDefeat},
      {kRout, {1, 0, 0}, {0, 2, 0}, kVictory, kDefeat},
      {kRout, {0, 2, 0}, {0, 2, 0}, kDefeat, kDefeat},
      {kReduceEnemies, {1, 0, 0}, {2, 0, 0}, kUndecided, kDefeat},
      {kReduceEnemies, {0, 0, 0}, {1, 0, 0}, kVictory, kDefeat},
      {kKeepUnits, {2, 0, 0}, {1, 0, 0}, kUndecided, kVictory},
      {kKeepUnits, {1, 0, 0}, {0, 0, 0}, kDefeat, kVictory},
      {kTakeBases, {1, 1, 0}, {1, 2, 0}, kUndecided, kDefeat},
      {kTakeBases, {1, 2, 0}, {1, 1, 0}, kVictory, kDefeat},
      {kKeepBases, {1, 2, 0}, {1, 1, 0}, kUndecided, kDefeat},
      {kKeepBases, {1, 1, 0}, {0, 2, 0}, kDefeat, kDefeat},
      {kKeepBases, {1, 2, 0}, {0, 2, 0}, kVictory, kDefeat},
      {kDefeatCommanders, {1, 0, 1}, {1, 0, 0}, kUndecided, kDefeat},
      {kDefeatCommanders, {1, 0, 0}, {1, 0, 1}, kVictory, kDefeat},
      {kKeepCommanders, {1, 0, 0}, {1, 0, 1}, kUndecided, kVictory},
      {kKeepCommanders, {3, 0, 1}, {1, 0, 0}, kDefeat, kVictory},
      {kSurvive, {1, 0, 1}, {1, 0, 1}, kUndecided, kVictory},
      {kSurvive, {0, 0, 0}, {1, 0, 0}, kDefeat, kVictory},
      {VictoryType{9}, {1, 0, 1}, {1, 0, 1}, kUndecided, kDefeat},
  };
  const auto raise = [&](int side, Army army) {
    for (int i = 0; i < army.units; ++i) Place(side, {i, side}).GetCharacter().charFlags = 1;
    for (int i = 0; i < army.bases; ++i) AddObject({i, side}, kBase, side);
    // Each side gets a depot in every case, which would upset the base counts if it were taken for
    // a base.
    AddObject({5, side}, kDepot, side);
    for (int i = 0; i < army.lostCommanders; ++i) {
      stUnit& commander = Place(side, {});
      commander.GetCharacter().charFlags = kCharCommander;
      // Leaving the map and being destroyed both make a commander lost.
      commander.state = side == kPlayerSide ? UnitState::kOffMap : UnitState::kDestroyed;
    }
  };
  tables.map.info.victoryCount = 1;
  tables.map.info.turnLimit = 5;
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    ClearUnits();
    tables.map.objects = {};
    objectCount = 0;
    tables.map.info.victoryType = c.type;
    raise(kPlayerSide, c.player);
    raise(kEnemySide, c.enemy);
    EXPECT_EQ(CheckVictory(), c.outcome);
    tables.system.turn = 5;
    // The last turn may still be played: with a limit of 5 the battle is decided on turn 6. This
    // turn number stays set for the next case, and CheckVictory does not heed it.
    EXPECT_EQ(CheckTurnLimit(), kUndecided);
    tables.system.turn = 6;
    EXPECT_EQ(CheckTurnLimit(), c.pastTurnLimit);
  }
}

TEST_F(BattleRules, AForceSpreadsInZigZagRowsAndCanBeTakenBack) {
  FillForce(8);
  // The first unit moves up to slot 1 because the commander's place is empty. The second keeps its
  // place, units[2], as slot 3.
  EXPECT_EQ(tables.battleUnits[0].forceSlot, 1);
  EXPECT_EQ(tables.battleUnits[1].forceSlot, 3);
  tables.map.entries[0] = {.x = 6, .y = 6};
  tables.map.entries[1] = {.x = 7, .y = 6};
  PlaceForce({6, 6}, 1);
  // The other deployment point would be the third.
  EXPECT_THAT(GetPlayerCells(), ElementsAre(Cell{6, 6}, Cell{5, 6}, Cell{4, 6}, Cell{8, 6},
                                            Cell{3, 6}, Cell{9, 6}, Cell{6, 7}, Cell{5, 7}));
  RemoveForce(1);
  EXPECT_THAT(GetPlayerCells(), ElementsAre());

  // Four cells for eight units: the others are left off the map.
  tables.map.info.width = tables.map.info.height = 2;
  PlaceForce({0, 0}, 1);
  EXPECT_THAT(GetPlayerCells(), ElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{0, 1}, Cell{1, 1}));
  EXPECT_FALSE(CanPlaceUnitAt({2, 0}, tables.weapons[1]));
}

TEST_F(BattleRules, EveryUnitOnTheMapHoldsItsCellAgainstNewcomers) {
  const struct {
    UnitState state;
    bool blocks;
  } cases[] = {{UnitState::kFree, false},      {UnitState::kReady, true},
               {UnitState::kMoved, true},      {UnitState::kActed, true},
               {UnitState::kDestroyed, false}, {UnitState::kOffMap, false}};
  stUnit& unit = Place(kEnemySide, {4, 4});
  for (const auto& c : cases) {
    unit.state = c.state;
    EXPECT_EQ(CanPlaceUnitAt({4, 4}, tables.weapons[1]), !c.blocks) << static_cast<int>(c.state);
  }
  EXPECT_TRUE(CanPlaceUnitAt({4, 5}, tables.weapons[1]));
}

TEST_F(BattleRules, ASavedPilotWithForceMinusOneIsInNoForce) {
  FillForce(1);
  tables.playerUnits[0].force = -1;
  BuildForceUnits();
  // The value -1 is read as no force, so it never serves as an index into the forces.
  EXPECT_EQ(tables.battleUnits[0].forceNo, 0);
}

TEST_F(BattleRules, CampsTakeEveryUnitAndLeaveNothingOfEarlierBattles) {
  FillForce(1);
  // One more unit than a camp's record counts, on both sides. Entry 52 alone is flagged as a
  // commander.
  for (int16_t i = 0; i < 41; ++i) {
    tables.map.entries[i] = {.side = kPlayerSide, .type = kSoldier};
    tables.map.entries[i + 50] = {.side = kEnemySide, .type = kSoldier, .charFlags = i == 2};
  }
  tables.enemyUnits[0].weapon = 1;
  PlaceMapAllies();
  BuildForceUnits();
  // The second call replaces the allies of the first, which leaves 1 + 41 roster entries in use
  // instead of 83.
  PlaceMapAllies();
  EXPECT_EQ(FindFreeUnitEntry(tables.playerUnits), 42);
  // The last ally finds no room in the force's record, but it still fights for the camp with its
  // own slot number.
  EXPECT_EQ(tables.GetForce(kAlliedCampForce).CountUnits(), 40);
  EXPECT_EQ(tables.playerUnits[41].sortie, 1);
  EXPECT_EQ(tables.battleUnits[41].forceNo, kAlliedCampForce);
  EXPECT_EQ(tables.battleUnits[41].forceSlot, 42);

  PlaceMapEnemies();
  // The entry set by hand stands for an enemy of an earlier battle and has to be cleared.
  EXPECT_EQ(tables.enemyUnits[0].weapon, 0);
  EXPECT_EQ(CountSideUnits(kEnemySide).alive, 41);
  // Battle entry 0 belonged to the force's unit that was never put on the map. The first enemy,
  // from map entry 50, takes it over.
  EXPECT_EQ(tables.battleUnits[0].tableIndex, 50) << "the undeployed unit gives way";
  // Entries 1 to 41 hold the allies, so map entries 51 and 52 become battle units 42 and 43, and
  // 52 is the flagged one.
  EXPECT_TRUE(tables.battleUnits[43].IsForceCommander());
  EXPECT_EQ(tables.enemyUnits[90].force, 1);
}

// Runs the think routine for the enemy side on a small board. PlayTurn carries out the moves that
// the routine decides on, but no fights, so targets keep their hit points and later units still
// see them.
class Thinking : public BattleRules {
 protected:
  Thinking() { tables.system.side = kEnemySide; }

  stUnit& PlaceOwn(Cell cell, AiMode mode = kAiFighter) {
    stUnit& unit = Place(kEnemySide, cell);
    unit.state = UnitState::kReady;
    unit.aiMode = mode;
    // Guards judge by the start cell how far they have strayed, so it has to agree with the
    // position unless a test wants otherwise.
    unit.SetStartCell(cell);
    return unit;
  }

  /// Makes the turn's moves without fighting, and gives the units in the order in which they moved.
  std::vector<stUnit*> PlayTurn(bool movesSucceed = true) {
    std::vector<stUnit*> moved;
    think.Restart();
    for (int call = 0; call < 200; ++call) {
      const auto [action, unit] = think.Decide();
      if (action == ThinkDecision::Action::kEndTurn) return moved;
      if (action != ThinkDecision::Action::kMove) continue;
      // Decide leaves the unit's reach in moveMap, so its destination can be checked there before
      // the move is made.
      EXPECT_TRUE(IsReached(moveMap.GetValueAt(unit->GetMoveCell())));
      moved.push_back(unit);
      if (!movesSucceed) continue;
      unit->SetCell(unit->GetMoveCell());
      unit->state = UnitState::kActed;
    }
    ADD_FAILURE() << "the turn does not end";
    return moved;
  }

  stUnit* GetTarget(const stUnit& unit) { return tables.GetReferencedUnit(unit.aiTarget); }

  // Both maps come before think, which is constructed with references to them.
  CMoveMap moveMap;
  CInfluenceMap influenceMap;
  ThinkRoutine think{moveMap, influenceMap};
};

TEST_F(Thinking, ABaseIsHeldOnlyByAnOwnUnitAndOnlyOnce) {
  AddObject({0, 0}, kBase, kEnemySide);
  AddObject({11, 11}, kBase, kEnemySide);
  // A player's unit stands on the other enemy base. It is ready, but it must not be given the
  // order to hold it.
  Place(kPlayerSide, {0, 0}).state = UnitState::kReady;
  stUnit& defender = PlaceOwn({11, 11});
  // The defender is ordered to its own cell once, although the order has no effect.
  EXPECT_THAT(PlayTurn(/*movesSucceed=*/false), ElementsAre(&defender));
  EXPECT_EQ(defender.GetMoveCell(), (Cell{11, 11}));
}

TEST_F(Thinking, TheWeakestTargetIsAttackedFirstAndByTheStrongest) {
  Place(kPlayerSide, {5, 3});
  stUnit& weak = Place(kPlayerSide, {5, 8});
  weak.hp = 30;
  stUnit& catapult = PlaceOwn({5, 5});
  catapult.GetWeapon().weaponFlags = 0;
  // The weak target is 3 cells away, just within this range, so the catapult can attack from where
  // it stands. It does so although the healthy target is nearer.
  catapult.GetWeapon().attack[0].rangeMax = 3;
  catapult.GetWeapon().attack[0].damageMax = 60;
  stUnit& soldier = PlaceOwn({3, 6});
  EXPECT_THAT(PlayTurn(), ElementsAre(&catapult, &soldier));
  EXPECT_EQ(catapult.GetCell(), (Cell{5, 5}));
  EXPECT_EQ(GetTarget(catapult), &weak);
  EXPECT_EQ(GetTarget(soldier), &weak);
  EXPECT_EQ(HexDistance(soldier.GetCell(), weak.GetCell()), 1);
}

TEST_F(Thinking, EachModePursuesItsOwnGoal) {
  AddObject({10, 0}, kDepot, 0);
  Place(kPlayerSide, {0, 11});
  stUnit& capturer = PlaceOwn({10, 5}, kAiCapturer);
  stUnit& strayGuard = PlaceOwn({4, 0}, kAiGuard);
  // Four cells away from its start, the guard goes back. The next one is 3 cells away from its own
  // and stays.
  strayGuard.SetStartCell({4, 4});
  PlaceOwn({6, 11}, kAiGuard).SetStartCell({9, 11});
  stUnit& fighter = PlaceOwn({0, 4});
  PlaceOwn({11, 3});  // More than two moves from the enemy.
  EXPECT_THAT(PlayTurn(), ElementsAre(&capturer, &strayGuard, &fighter));
  // All three cover 3 cells: the capturer towards the depot, the guard towards its start cell and
  // the fighter towards the enemy.
  EXPECT_THAT((std::array{capturer.GetCell(), strayGuard.GetCell(), fighter.GetCell()}),
              ElementsAre(Cell{10, 2}, Cell{4, 3}, Cell{0, 7}));
}

TEST_F(Thinking, AWaryUnitDoesNotAttackIntoAThreefoldThreat) {
  for (const int y : {4, 5, 6}) Place(kPlayerSide, {8, y});
  Place(kPlayerSide, {9, 5});
  stUnit& unit = PlaceOwn({4, 5}, kAiWaryGuard);
  EXPECT_THAT(PlayTurn(), ElementsAre());
  // Nothing has moved in the first turn, so the position is the same and only the mode makes the
  // difference.
  unit.aiMode = kAiGuard;
  EXPECT_THAT(PlayTurn(), ElementsAre(&unit));
}

TEST_F(Thinking, TheDamagedHeadForSuppliesAndTheHealthyMakeWay) {
  AddObject({5, 5}, kDepot, kEnemySide);
  AddObject({0, 11}, kDepot, kEnemySide);
  stUnit& holder = PlaceOwn({5, 5}, kAiGuard);
  stUnit& near = PlaceOwn({5, 7});
  stUnit& far = PlaceOwn({0, 5});
  near.hp = 39;
  // Empty ammunition is enough to send a unit for supplies, even with 90 hit points.
  far.ammo[0] = 0;
  far.hp = 90;
  // The healthy holder has to leave the depot first, because the damaged unit takes its cell in
  // the same turn. The third unit goes 3 cells towards the other depot, which is 6 away.
  EXPECT_THAT(PlayTurn(), ElementsAre(&holder, &near, &far));
  EXPECT_THAT((std::array{holder.GetCell(), near.GetCell(), far.GetCell()}),
              ElementsAre(Cell{5, 4}, Cell{5, 5}, Cell{0, 8}));

  Place(kPlayerSide, {0, 9});
  // The enemy is right beside it, but a unit without ammunition for it does not regard it as a
  // target.
  EXPECT_EQ(FindNearestEnemy(far), nullptr);
}

TEST_F(Thinking, AFriendOnTheSameSupplyPointMakesWayForTheDamaged) {
  // Map data can put two units on one cell.
  AddObject({5, 5}, kDepot, kEnemySide);
  stUnit& damaged = PlaceOwn({5, 5});
  damaged.hp = 30;
  stUnit& healthy = PlaceOwn({5, 5});
  // The damaged unit is already being supplied and needs no order; only the healthy one is sent
  // away.
  EXPECT_THAT(PlayTurn(), ElementsAre(&healthy));
  EXPECT_EQ(damaged.GetCell(), (Cell{5, 5}));
}

}  // namespace
}  // namespace hextale
