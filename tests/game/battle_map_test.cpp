// The battle map, played through the real frame loop.

#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "authoring/tactics_files.h"
#include "base/random.h"
#include "drive/battle_player.h"
#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/data/battle_layout.h"
#include "game/data/campaign_edits.h"
#include "game/data/file_names.h"
#include "game/rules/deployment.h"
#include "game/rules/unit_rules.h"
#include "game/screens/unit_list_panel_mode.h"
#include "media/graphics/screen.h"
#include "sample/tactics/sample_ids.h"
#include "support/game_test.h"

namespace hextale {
namespace {

using namespace sample_ids;

// Collects a map in the builder, writes it to the game's folder and plays it through simulated
// input. Units and deployment points have to be added before StartOnMap, which writes the map and
// starts the battle.
class BattleMap : public GameTest {
 protected:
  static constexpr int kTestStage = 9;

  /// Starts a battle on `map`, which has no picture and no dialogues.
  void StartOnMap() {
    map.Write(folder, kTestStage, 1);
    // An empty list of common events keeps talks from interrupting the orders.
    WriteCommonEvents(folder, {});
    StartBattle(Start(), kTestStage, 1);
    ASSERT_TRUE(WaitForOrders(*player, 200));
  }

  /// One on one, two cells apart.
  void StartDuel(UnitType own, UnitType enemy) {
    map.AddUnit(kPlayerSide, kOwnCell, Guard(own));
    // The guard mode is set on the record that the builder returns, before the map is written.
    map.AddUnit(kEnemySide, kEnemyCell, Raider(enemy)).aiMode = kAiGuard;
    StartOnMap();
  }

  /// Twelve units against one, out of each other's reach, so that the turn takes a while.
  void StartOnALongQuietTurn() {
    for (int x = 0; x < 12; ++x) map.AddUnit(kPlayerSide, {x, 0}, Guard(kGolem)).aiMode = kAiGuard;
    map.AddUnit(kEnemySide, {11, 11}, Raider(kGolem)).aiMode = kAiGuard;
    StartOnMap();
  }

  // Clicks a cell and lets the frames run until the game takes orders again, which covers a move,
  // a fight or a plain selection.
  void Order(Cell cell) {
    ClickCell(*player, cell);
    ASSERT_TRUE(WaitForOrders(*player, 500));
  }

  // The row has to be in the loaded layout, because its position is read from there. The offset of
  // 10 pixels puts the pointer inside the button, and the frame before the click lets the game
  // notice the pointer there.
  void ClickButton(BattleButtonRow row) {
    const Point at = Tables().buttonLayout.Find(row)->GetPosition() + Point{10, 10};
    player->Move(at);
    player->Frames(1);
    player->Click(at);
    player->Frames(3);
  }

  CBattleMapMode& Mode() { return *Game().GetModeAs<CBattleMapMode>(kModeBattleMap); }
  static stSystem& System() { return Tables().system; }

  static constexpr Cell kOwnCell{2, 2};
  static constexpr Cell kEnemyCell{2, 4};
  MapBuilder map{"Test", {12, 12}, kPlain};
};

TEST_F(BattleMap, ArtilleryFiresOnlyWithoutMovingAndIsNotAnswered) {
  StartDuel(kOnager, kPikemen);
  stUnit& onager = *FindUnitAt(kOwnCell);
  ClickCell(*player, kOwnCell);
  // Comes right after the selecting click and is ignored. Six frames later the same click is
  // accepted.
  ClickCell(*player, {2, 1});
  EXPECT_EQ(System().phase, BattlePhase::kUnitSelected) << "the click came too soon";
  player->Frames(6);
  Order({2, 1});
  EXPECT_EQ(System().phase, BattlePhase::kMovedNoTarget);
  // The right button takes the move back, and the unit stands on its first cell again while its
  // turn is not used up.
  player->Click({400, 300}, kRightButton);
  player->Frames(6);
  EXPECT_EQ(onager.GetCell(), kOwnCell);
  // Choosing its own cell counts as a move of no distance, so the onager may still fire at the
  // enemy two cells away.
  Order(kOwnCell);
  EXPECT_EQ(System().phase, BattlePhase::kMovedWithTarget);

  ClickCell(*player, kEnemyCell);
  // Fixes the outcome of the fight, so that the log and the figures below do not depend on the
  // random numbers. It is in place before the frames in which the fight is played.
  Tables().combatScript = {{{FightOp::kSeries, 0},
                            {FightOp::kHitRate, 50},
                            {FightOp::kRoll, 60},
                            {FightOp::kDamage, 0},
                            {FightOp::kStatus, 2},
                            {FightOp::kCritical, 30}}};
  // Level 2 begins at 100 experience, so a small gain from this fight is enough for the level-up
  // in the log.
  onager.GetCharacter().exp = 95;
  std::string log;
  platform.onDebugLine = [&](const std::string& line) { log += line + "\n"; };
  ASSERT_TRUE(WaitForOrders(*player, 500)) << "marks have to end without a map picture";
  // The callback refers to the local log, which ends with this test body, while platform belongs
  // to the fixture and lives longer.
  platform.onDebugLine = nullptr;
  EXPECT_THAT(log, testing::HasSubstr("攻撃側：\n  命中率( 50 )  乱数( 60 )  ダメージ( 0 )\n"
                                      "  ダメージ( 30 )\nOnager -> LevelUp\n"));
  EXPECT_EQ(FindUnitAt(kEnemyCell)->hp, 60);
  EXPECT_EQ(FindUnitAt(kEnemyCell)->status, UnitStatus::kWeakened);
  EXPECT_EQ(onager.ammo[kGroundClass], 5);
  EXPECT_EQ(onager.GetCharacter().level, 2);
  EXPECT_EQ(onager.state, UnitState::kActed);
  // A unit that has acted can no longer be selected, so the click changes nothing.
  Order(kOwnCell);
  EXPECT_EQ(System().phase, BattlePhase::kSelect);
}

TEST_F(BattleMap, ClicksOnAnEnemyShowItsArmamentsInTurn) {
  StartDuel(kPikemen, kScorpio);
  // The move map doubles as the display of an enemy's reach: a cell with a value other than
  // kUnreached is threatened.
  const auto threatens = [&](Cell cell) {
    return Tactics().GetMoveMap().GetValueAt(cell) != kUnreached;
  };
  Order(kEnemyCell);
  // From the enemy's row 4 the first armament reaches 2 cells, to row 6, and the second reaches 4,
  // to row 8. The third click has no armament left to show and ends the display.
  EXPECT_TRUE(threatens({2, 6}) && !threatens({2, 7}));
  Order(kEnemyCell);
  EXPECT_TRUE(threatens({2, 8}) && !threatens({2, 9}));
  Order(kEnemyCell);
  EXPECT_EQ(System().phase, BattlePhase::kSelect);
}

TEST_F(BattleMap, TheAutoBattleButtonAndKeySwitchOncePerPress) {
  // The computer plays while the switch is on, so the turn has to be long enough for all six
  // presses. The check of the turn number at the end confirms that it was.
  StartOnALongQuietTurn();
  for (const bool on : {true, false, true, false}) {
    ClickButton(kAutoBattleButtonRow);
    // A click lasts several frames. The switch has to change once for it, not once per frame.
    EXPECT_EQ(System().autoBattle, on);
    EXPECT_EQ(System().IsComputerSide(), on);
  }
  for (const bool on : {true, false}) {
    player->Key('B');
    player->Frames(2);
    EXPECT_EQ(System().autoBattle, on);
  }
  EXPECT_EQ(System().turn, 1);
}

TEST_F(BattleMap, AQuickTapOfAKeyCountsOnce) {
  StartOnALongQuietTurn();
  for (const bool on : {true, false}) {
    // Pressed and released between two frames, so polling the key's state in the frame alone would
    // miss it.
    player->Tap('B');
    player->Frames(2);
    EXPECT_EQ(System().autoBattle, on);
  }
  player->Tap('S');
  EXPECT_TRUE(player->UntilMode(kModeSave, 10));
}

// A macro's taps come a few milliseconds apart, each before the next frame.
TEST_F(BattleMap, QuickTapsInARowEachCount) {
  StartOnALongQuietTurn();
  player->Tap('B');
  player->Tap('B');
  player->Frames(3);
  // Two taps taken for one would leave the auto battle on. The three taps below rule out the
  // opposite error: if none or only two counted, it would stay off.
  EXPECT_FALSE(System().autoBattle);
  for (int tap = 0; tap < 3; ++tap) player->Tap('B');
  player->Frames(6);
  EXPECT_TRUE(System().autoBattle);
}

TEST_F(BattleMap, TheButtonsOpenTheirScreensAndTheScrollBarMovesTheList) {
  // Three rows of ten units, enough to make the list longer than its panel.
  for (int i = 0; i < 30; ++i) map.AddUnit(kPlayerSide, {i % 10, i / 10}, Guard(kGolem));
  map.AddUnit(kEnemySide, {11, 11}, Raider(kGolem));
  StartOnMap();
  ClickButton(kConditionsButtonRow);
  EXPECT_EQ(Game().GetCurrentMode(), kModeConditionsPopup);
  ClickButton(kCloseButtonRow);
  ClickButton(kUnitListButtonRow);
  ASSERT_EQ(Game().GetCurrentMode(), kModeUnitList);

  const auto& list = *Game().GetModeAs<CUnitListPanelMode>(kModeUnitListPanel);
  // The list ends at first row 2, so the third click has no effect.
  for (const int row : {1, 2, 2}) {
    ClickButton(kScrollDownRow);
    EXPECT_EQ(list.GetFirstRow(), row);
  }
  // A point on the bar, 190 pixels below the top of the upper button. Pressing there moves the
  // list to the middle of its three positions.
  const Point track = Tables().buttonLayout.Find(kScrollUpRow)->GetPosition() + Point{5, 190};
  player->Move(track);
  player->Press(track);
  player->Frames(2);
  EXPECT_EQ(list.GetFirstRow(), 1);
  // The button is still held. The pointer is far to the right of the bar and above it, and its
  // height alone decides, which takes the list to the top.
  player->Move({300, 0});
  EXPECT_EQ(list.GetFirstRow(), 0) << "the thumb follows a mouse that has left the bar";
  player->Release();

  ClickButton(kCloseButtonRow);
  EXPECT_EQ(Game().GetCurrentMode(), kModeBattleMap);
}

TEST_F(BattleMap, WithoutItsButtonLayoutTheTurnCannotBeEndedByClicks) {
  // Has to happen before the game starts and reads the layout.
  folder.Remove(std::string(kButtonLayoutFile));
  map.AddUnit(kPlayerSide, kOwnCell, Guard(kGolem));
  map.AddUnit(kEnemySide, kEnemyCell, Raider(kGolem)).aiMode = kAiGuard;
  StartOnMap();
  // EndTurn reports failure when it finds no button to click, and the turn number shows that the
  // turn did not end in some other way.
  EXPECT_FALSE(EndTurn(*player));
  EXPECT_EQ(System().turn, 1);
}

TEST_F(BattleMap, TheMapScrollsAtTheEdgesAndByDraggingWithinItsBounds) {
  StartBattle(Start(), kStage, kFordMap);
  ASSERT_TRUE(WaitForOrders(*player, 500));
  // Starts from a known position, since the battle may have opened elsewhere on the map.
  System().scroll = {0, 0};
  // The edge zones reach to x = 90 on the left and from y = 509 at the bottom. One step of 16 is
  // made in both directions here, and the next position, one pixel further in on both axes, adds
  // nothing.
  player->Move({90, 509});
  player->Move({91, 508});
  EXPECT_EQ(System().scroll, (Point{-16, 16}));
  player->Press({200, 200});
  player->Move({230, 150});
  // The map follows the pointer, so the scroll changes against the drag: -16 - 30 = -46 and 16 +
  // 50 = 66.
  EXPECT_EQ(System().scroll, (Point{-46, 66}));
  player->Move({600, 150});
  // Another 370 pixels would give -416, but the map stops 320 pixels beyond its left edge.
  EXPECT_EQ(System().scroll.x, -320);
  player->Release();
  player->Move({799, 300});
  player->Frames(60);
  // The same margin of 320 applies on the right: the map's width plus 320, less the 800 pixels of
  // the screen.
  EXPECT_EQ(System().scroll.x, Tactics().GetPictures().GetBattleMap().GetSize().w + 320 - 800);
}

TEST_F(BattleMap, AfterAScreenOrAPopupTheMapWaitsForThePointerToMoveBeforeItScrolls) {
  StartBattle(Start(), kStage, kFordMap);
  ASSERT_TRUE(WaitForOrders(*player, 500));
  // Deep in the edge zone, where a Back button or the end of the turn may leave the pointer.
  constexpr Point kCorner{790, 590};
  // Opens a screen by its key and leaves it with a right click in the corner, so the pointer is in
  // the edge zone when the map returns.
  const auto backFrom = [&](int key, int screen) {
    player->Key(key);
    ASSERT_TRUE(player->UntilMode(screen, 60));
    player->Click(kCorner, kRightButton);
    ASSERT_TRUE(player->UntilMode(kModeBattleMap, 60));
  };
  const struct {
    const char* way;
    std::function<void()> leaveAndComeBack;
  } ways[] = {
      {"the save screen", [&] { backFrom('S', kModeSave); }},
      {"the config screen", [&] { backFrom('C', kModeConfig); }},
      {"the banner of the next turn",
       [&] {
         ClickButton(kEndTurnButtonRow);
         player->Move(kCorner);
         ASSERT_TRUE(player->Until(
             [&] {
               return Game().GetCurrentMode() == kModeTurnBanner && System().side == kPlayerSide;
             },
             5000));
         // The map may have scrolled during the enemy's turn with the pointer in the corner. This
         // sets it back while the banner is still up, so that only scrolling after the banner
         // counts.
         System().scroll = {0, 0};
         ASSERT_TRUE(player->UntilMode(kModeBattleMap, 200));
       }},
  };
  for (const auto& w : ways) {
    System().scroll = {0, 0};
    w.leaveAndComeBack();
    // Thirty frames with a resting pointer must not scroll, while a single pixel of movement
    // starts it.
    player->Frames(30);
    EXPECT_EQ(System().scroll, (Point{0, 0})) << w.way;
    player->Move(kCorner + Point{1, 0});
    player->Frames(1);
    EXPECT_NE(System().scroll, (Point{0, 0})) << "once the pointer moves, after " << w.way;
    // Takes the pointer out of the edge zone before the next way back is tried.
    player->Move({400, 300});
  }
}

// One deployment point is free and the other is occupied by the map's own pikemen. The deployment
// screen is entered directly instead of through the headquarters.
TEST_F(BattleMap, DeploymentTakesOnlyAFreePoint) {
  map.AddDeploymentPoint({3, 3});
  map.AddDeploymentPoint(kOwnCell);
  StartDuel(kPikemen, kPikemen);
  // Clears what the started battle has put into the tables. The map is then loaded again and the
  // roster built from a single unit.
  Tactics().ResetNewGame();
  Tactics().LoadMap(kTestStage, 1);
  AddForceUnit(0, kElin, 1);
  ForceRecord& force = Tables().GetForce(1);
  force.active = 1;
  force.placement = ForcePlacement::kBeingPlaced;
  // The force's unit is entered before the map's allies and so becomes battle unit 0, which the
  // last check relies on.
  BuildForceUnits();
  PlaceMapAllies();
  Game().SetNextMode(kModeDeployment);
  Game().SwitchMode();
  player->Frames(6);
  // The test map has no picture, but the caption says what to do all the same. The map's
  // information panel lies over the left end of it.
  const CPicture& backdrop = Tactics().GetPictures().Get("bg005");
  int captionPixels = 0;
  for (int y = 0; y < 43; ++y) {
    for (int x = 560; x < kScreenWidth; ++x) {
      // Counts the pixels of the caption strip that differ from the plain backdrop. No particular
      // text is expected, only that something sizeable is drawn.
      captionPixels += player->GetPresented()[y * kScreenWidth + x] != backdrop.GetRow(y)[x];
    }
  }
  EXPECT_GT(captionPixels, 1000);
  // The first cell is no deployment point, and the second is one but is taken. Neither may end the
  // screen.
  for (const Cell cell : {Cell{5, 5}, kOwnCell}) ClickCell(*player, cell);
  EXPECT_EQ(Game().GetCurrentMode(), kModeDeployment);
  ClickCell(*player, {3, 3});
  EXPECT_EQ(Game().GetCurrentMode(), kModeHeadquarters);
  EXPECT_EQ(force.placement, ForcePlacement::kPlaced);
  EXPECT_EQ(System().hqPage, HeadquartersPage::kSortie);
  EXPECT_EQ(FindUnitAt({3, 3}), &Tables().battleUnits[0]);
}

// Lets the computer play whole battles and checks the state after each frame. Play sets up a
// repeatable battle, PlayFrame advances it and tests what has to hold throughout, and
// CompareRoster looks at the units left afterwards.
class AutoBattle : public BattleMap {
 protected:
  static constexpr int kRecruit = Guard(kGolem);

  static void OfferRecruitForFirstKill(int location) {
    // Has to come first, because the current area is found through the location.
    System().location = location;
    *Tables().FindCurrentArea() = {.missions = {1}};
    Tables().missions[0] = {.condition = MissionCondition::kDestroyCount,
                            .count = 1,
                            .rewardKind = MissionReward::kUnit,
                            .rewardValue = kRecruit};
  }

  /// Expects the old entries to have changed in nothing but experience, and gives the types of the
  /// new ones.
  static std::vector<int> CompareRoster(const UnitTable& before) {
    std::vector<int> added;
    for (int index = 0; index < kUnitTableSize; ++index) {
      stCharactorBase entry = Tables().playerUnits[index];
      // Level and experience are set back in a copy, so the byte comparison covers everything else
      // in the entry. A weapon of 0 marks an empty entry, and one that was empty before counts as
      // added.
      entry.level = before[index].level;
      entry.exp = before[index].exp;
      if (before[index].weapon != 0) {
        EXPECT_TRUE(std::ranges::equal(BytesOf(entry), BytesOf(before[index]))) << index;
      } else if (entry.weapon != 0) {
        added.push_back(entry.type);
      }
    }
    return added;
  }

  /// Lets the computer play both sides, and gives all that is left to compare.
  Bytes Play(int mapNumber, int seed) {
    // Starts the program afresh, so that a second call in the same test cannot inherit anything
    // from the first.
    player->Restart();
    Tactics().ResetNewGame();
    AddForceUnit(0, kElin, 6);
    AddForceUnit(0, kBram, 6);
    AddPlayerUnit(Guard(kMages), 4);
    Tables().GetForce(1).active = 1;
    // Taken before the battle adds the map's allies to the roster. Any of them that stayed on
    // afterwards would appear as added, next to the expected recruit.
    const UnitTable roster = Tables().playerUnits;
    StartBattle(*player, kStage, mapNumber);
    OfferRecruitForFirstKill(mapNumber);
    // Follows StartBattle, which loads the map. The force is then put on the map at its first
    // entry.
    BuildForceUnits();
    PlaceMapAllies();
    PlaceForce(Tables().map.entries[0].GetCell(), 1);
    // Without marks the battle takes far fewer frames.
    Tables().markLayout = {};
    // Seeded after the setup, so that the battle starts from the same random state whatever the
    // setup has drawn.
    SeedRandom(seed);
    Mode().SetAutoBattle(true);
    // The limit turns a battle that never ends into a failed check instead of an endless test, and
    // the first failure stops the run.
    for (int frame = 0; frame < 30000 && !IsOver() && !HasFailure(); ++frame) PlayFrame();
    EXPECT_TRUE(IsOver());

    EXPECT_THAT(CompareRoster(roster), testing::ElementsAre(kRecruit));
    ByteWriter state;
    state.Write(Tables().battleUnits);
    state.Write(System());
    // The random state shows a difference in the number of draws even when both battles end with
    // the same units.
    state.Write(GetRandomState());
    return state.GetBytes();
  }

  bool IsOver() { return Game().GetCurrentMode() == kModeBattleResult; }

  void PlayFrame() {
    const BattleUnitTable before = Tables().battleUnits;
    // Remembered before the frame, because the side may change during it.
    const int side = System().side;
    // A click ends a popup or a line, but on the map it would end the auto battle.
    if (Game().GetCurrentMode() == kModeBattleMap) {
      player->Frames(1);
    } else {
      player->Click({400, 300});
    }
    std::set<int> taken;
    for (const stUnit& unit : Tables().battleUnits) {
      if (!unit.IsAvailable()) continue;
      const stUnit& old = before[Tables().IndexOf(unit)];
      if (old.IsAvailable() && !unit.IsSide(side)) {
        // A unit of the side that is not playing may be destroyed, but it may not move or use up
        // its action.
        EXPECT_EQ(unit.GetCell(), old.GetCell());
        EXPECT_FALSE(old.state == UnitState::kReady && unit.state == UnitState::kActed);
      }
      EXPECT_TRUE(Tables().map.Contains(unit.GetCell()));
      // While a unit is moving it may pass over the cell of another one. In all other phases a
      // cell holds one unit.
      EXPECT_TRUE(taken.insert(CellIndex(unit.GetCell())).second ||
                  System().phase == BattlePhase::kMove);
    }
  }
};

TEST_F(AutoBattle, AtTheFordEndsAndRepeatsExactly) {
  Start();
  const Bytes first = Play(kFordMap, 1);
  EXPECT_EQ(Tactics().GetGameVar(GameVar::kVictory), 1);
  // Same map and same seed: units, system data and random state have to agree to the last byte.
  EXPECT_TRUE(Play(kFordMap, 1) == first);
}

// The first battle of a new game, with nobody but the captain, is a short one.
TEST_F(AutoBattle, InTheFieldIsWonWithinFourTurns) {
  Start();
  // Does not use Play, which would add a force, a unit and a mission of its own.
  StartBattle(*player, kStage, kFieldMap);
  Tables().markLayout = {};
  SeedRandom(1);
  Mode().SetAutoBattle(true);
  for (int frame = 0; frame < 30000 && !IsOver() && !HasFailure(); ++frame) PlayFrame();
  ASSERT_TRUE(IsOver());
  EXPECT_EQ(Tactics().GetGameVar(GameVar::kVictory), 1);
  EXPECT_LE(System().turn, 4);
}

TEST_F(AutoBattle, AtTheKeepEnds) {
  Start();
  // Victory is not required here. What counts are the checks in Play and PlayFrame, among them
  // that the recruit is earned.
  Play(kKeepMap, 2);
}

}  // namespace
}  // namespace hextale
