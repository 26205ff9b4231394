// The screens and panels around the battle map, played on the sample's first map.

#include <gmock/gmock.h>

#include "authoring/sound_writer.h"
#include "authoring/tactics_files.h"
#include "drive/battle_player.h"
#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/battle/key_state_mode.h"
#include "game/battle/minimap_mode.h"
#include "game/data/battle_layout.h"
#include "game/data/campaign_edits.h"
#include "game/modes/button_cells.h"
#include "game/rules/battle_talk.h"
#include "game/rules/unit_lists.h"
#include "game/rules/unit_rules.h"
#include "game/screens/battle_result_mode.h"
#include "game/screens/unit_list_panel_mode.h"
#include "game/screens/unit_panels.h"
#include "media/graphics/screen.h"
#include "media/sound/sound_buffer.h"
#include "platform/clock.h"
#include "sample/tactics/sample_ids.h"
#include "support/game_test.h"

namespace hextale {
namespace {

using namespace sample_ids;

// Plays a battle's screens by mouse, keys and frames, and checks the modes, tables, script
// variables and pixels that come out. The fixtures work on the game's shared tables: the base one
// starts a battle and empties its events, and the derived ones change units, forces or an event
// before the screen under test reads them. Most input goes through the player, which has to run
// frames before the game's answer can be seen. A few tests call a mode's methods directly, where a
// whole frame would move the battle on.
constexpr Point kMiddle{400, 300};

Point MiddleOf(const Rect& rect) { return {rect.x + rect.w / 2, rect.y + rect.h / 2}; }

// Cells are numbered row by row from 0: with 5 columns, cell 7 is column 2 of row 1.
Point MiddleOfCell(const UnitGrid& grid, int cell) {
  const Point corner{cell % grid.columns * kUnitCellSize.w, cell / grid.columns * kUnitCellSize.h};
  return MiddleOf(Rect::At(grid.origin + corner, kUnitCellSize));
}

/// Begins on the stage card of a battle without events.
class BattleScreens : public GameTest {
 protected:
  BattleScreens() {
    StartBattle(Start(), kStage, kFordMap);
    // Runs before the members of a derived fixture are initialised, so the event that
    // BattleDialogue writes into entry 0 is not wiped.
    Tables().events.fill({});
  }

  // The result is dereferenced unchecked, so the number must belong to a mode of the type asked
  // for.
  template <typename Mode>
  Mode& Get(GameModeNumber number) {
    return *Game().GetModeAs<Mode>(number);
  }
  const stUnit* ShownUnit(GameModeNumber panel) { return Get<CUnitPanelModeBase>(panel).GetUnit(); }
  int CurrentMode() { return Game().GetCurrentMode(); }

  // Switches at once, without running a frame. A caller that needs the new screen calculated or
  // drawn runs one afterwards.
  void SwitchTo(GameModeNumber mode) {
    Game().SetNextMode(mode);
    Game().SwitchMode();
  }

  // ASSERT_TRUE needs a function that returns void, so this wrapper also lets the UnitList
  // constructor wait.
  void AwaitOrders() { ASSERT_TRUE(WaitForOrders(*player, 1000)); }

  void PointAt(Point at) {
    player->Move(at);
    player->Frames(1);
  }

  // The frame between the move and the click lets the screen notice what lies under the mouse. The
  // page buttons of the unit list need this, as they take a click only while lit.
  void PointAndClick(Point at) {
    PointAt(at);
    player->Click(at);
  }

  /// The frames until the current mode is left.
  int CountFrames() {
    // The mode is read once, before the loop. The frame that leaves it is counted too, and a mode
    // that never ends gives 1000 instead of hanging the test.
    const int mode = CurrentMode();
    int frames = 0;
    for (; CurrentMode() == mode && frames < 1000; ++frames) player->Frames(1);
    return frames;
  }

  // The picture is stored row by row, so {3, 2} is at 2 * kScreenWidth + 3. The point must lie on
  // the screen.
  Pixel PresentedAt(Point at) { return player->GetPresented()[at.y * kScreenWidth + at.x]; }
};

TEST_F(BattleScreens, CardAndBannerCloseByThemselvesOrByAClickOnThem) {
  EXPECT_EQ(CountFrames(), 201);
  ASSERT_TRUE(player->UntilMode(kModeTurnBanner, 5));
  // This click misses the banner, which therefore still runs its full 60 frames. The later click
  // in the middle hits it.
  player->Click({400, 500});
  EXPECT_EQ(CountFrames(), 60);

  // Going back to the start of the turn brings up a second banner, this one to be clicked away.
  Tables().system.SetPhase(BattlePhase::kTurnStart);
  ASSERT_TRUE(player->UntilMode(kModeTurnBanner, 5));
  player->Click(kMiddle);
  EXPECT_EQ(CurrentMode(), kModeBattleMap);
}

TEST(FormatConditions, NamesTheCountOrTheTurnLimit) {
  // Both numbers are set for each type, so the text shows which one was chosen: 3 for the bases,
  // 12 for the turns.
  const auto format = [](VictoryType type) {
    return Utf8(FormatConditions({.turnLimit = 12, .victoryType = type, .victoryCount = 3}));
  };
  EXPECT_EQ(format(VictoryType::kKeepBases),
            "すべての敵を倒すと勝利\n味方拠点数が3カ所以下まで減ると敗北\n");
  EXPECT_EQ(format(VictoryType::kSurvive), "12ターンまで生き残れば勝利\nすべての味方を失うと敗北");
  EXPECT_EQ(format(VictoryType{8}), "その他");
}

class BattleDialogue : public BattleScreens {
 protected:
  // The assignment yields the table entry itself, so the reference lets a test change the event in
  // place. That has to happen before AwaitDialogue, which starts the talk. The second speaker's
  // number carries the side as an offset added to the character type.
  BattleEventRecord& event = Tables().events[0] = {.turn = 1,
                                                   .speaker1 = kRowan,
                                                   .speaker2 = kEnemySpeaker + Raider(kArchers),
                                                   .levelMax = kMaxLevel,
                                                   .count = 1,
                                                   .text1 = Field("One"),
                                                   .text2 = Field("Two")};

  // The click closes the stage card, and the two extra frames give the talk time to draw its
  // boxes.
  void AwaitDialogue() {
    player->Click(kMiddle);
    ASSERT_TRUE(player->UntilMode(kModeBattleTalk, 100));
    player->Frames(2);
  }

  /// The boxes are much redder than the map.
  bool ShowsBox(PanelPartsRow row) {
    return ToRgb(PresentedAt(MiddleOf(Tables().partsLayout.Find(row)->GetRect()) + Point{0, 30}))
               .r > 230;
  }
};

TEST_F(BattleDialogue, TheSecondLineGetsItsWholeTimeAfterTheFirstIsClickedAway) {
  AwaitDialogue();
  EXPECT_FALSE(Tables().system.HasSelect()) << "a battle begins with no cell marked";
  EXPECT_EQ(ShownUnit(kModePlayerUnitPanel)->GetCharacter().type, kRowan);
  EXPECT_EQ(ShownUnit(kModeEnemyUnitPanel)->GetCharacter().type, Raider(kArchers));
  // Uses up part of the first line's time. If both lines shared one timer, the time measured below
  // would come out too short.
  player->Frames(60);
  EXPECT_TRUE(ShowsBox(kPlayerSpeechRow));
  EXPECT_FALSE(ShowsBox(kEnemySpeechRow));

  player->Click(kMiddle);
  // Taken after the click, so that the second line alone is measured. The first box stays on the
  // screen beside the second.
  const int64_t start = GetClock().Now();
  EXPECT_TRUE(ShowsBox(kPlayerSpeechRow) && ShowsBox(kEnemySpeechRow));
  CountFrames();
  EXPECT_NEAR(GetClock().Now() - start, 5100, 100);
}

TEST_F(BattleDialogue, AVoicedLineLastsAsLongAsItsVoice) {
  // 4000 samples at 8000 a second last 500 ms, and the check below accepts 450 to 650 ms.
  WriteVoicePacks(folder, {{"zz01", EncodeVaw({1, 8000, std::vector<int16_t>(4000)})}});
  // Without a second speaker, the time until the mode is left belongs to the voiced line alone.
  event.speaker2 = kNoSpeaker;
  event.voice1 = Field("zz01");
  AwaitDialogue();
  const int64_t start = GetClock().Now();
  EXPECT_TRUE(Game().GetVoiceBuffer().IsPlaying());
  CountFrames();
  EXPECT_NEAR(GetClock().Now() - start, 550, 100);
}

TEST_F(BattleDialogue, TheSecondSpeakerMayBegin) {
  event.option = 1;
  AwaitDialogue();
  EXPECT_FALSE(ShowsBox(kPlayerSpeechRow));
  EXPECT_TRUE(ShowsBox(kEnemySpeechRow));
}

TEST_F(BattleDialogue, TheSecondLineShowsWithoutAFirstSpeaker) {
  event.speaker1 = kNoSpeaker;
  AwaitDialogue();
  EXPECT_FALSE(ShowsBox(kPlayerSpeechRow));
  EXPECT_TRUE(ShowsBox(kEnemySpeechRow));
  EXPECT_EQ(ShownUnit(kModePlayerUnitPanel), nullptr);
}

TEST_F(BattleScreens, MissionsAreRewardedOnceAndAnnounced) {
  AwaitOrders();
  GameTables& tables = Tables();
  tables.system.location = 1;
  // Every part but entry 6 is owned. Parts are numbered from 1, so the reward of part 7 below
  // completes the set.
  tables.system.mysteryParts.fill(1);
  tables.system.mysteryParts[6] = 0;
  // Writes the area and the mission afresh, which drops any mark the previous reward left in them.
  // Location 1 is areas[0], and mission number 1 is missions[0].
  const auto achieve = [&](MissionReward reward, uint16_t value) {
    tables.areas[0] = {.missions = {1}};
    tables.missions[0] = {
        .condition = MissionCondition::kDestroyCount, .rewardKind = reward, .rewardValue = value};
    tables.system.SetPhase(BattlePhase::kCombat);
    ASSERT_TRUE(player->UntilMode(kModeSubMissionPopup, 2));
    player->Frames(1);
    player->Click(kMiddle);
    // Enters combat again with the same records: a mission already rewarded must not open the
    // popup a second time.
    tables.system.SetPhase(BattlePhase::kCombat);
    EXPECT_FALSE(player->UntilMode(kModeSubMissionPopup, 2));
  };

  achieve(MissionReward::kPoints, 70);
  EXPECT_EQ(tables.system.points, 70);
  achieve(MissionReward::kUnit, Guard(kGolem));
  // A new unit lands in the last roster entry in use, so the extent is asked for after the reward.
  EXPECT_EQ(tables.playerUnits[GetRosterExtent() - 1].type, Guard(kGolem));
  achieve(MissionReward::kStock, Guard(kMages));
  EXPECT_EQ(tables.unitStock[0].type, Guard(kMages));
  achieve(MissionReward::kSkill, kFortune);
  EXPECT_EQ(tables.FindSkill(kFortune)->state, SkillState::kDeveloped);
  achieve(MissionReward::kSpecialPart, 7);
  EXPECT_EQ(Tactics().GetGameVar(GameVar::kAllMysteryParts), 1);
  EXPECT_EQ(Tactics().GetGameVar(GameVar::kMysteryPartFound), 0);
  // With the set emptied, the next part leaves it incomplete, and kMysteryPartFound becomes 1
  // where completing the set gave 0.
  tables.system.mysteryParts.fill(0);
  // Value 23 sets the third unlock, and the script variable at kUnlock + 2 follows it.
  achieve(MissionReward::kSpecialPart, 23);
  EXPECT_THAT(tables.system.unlocks, testing::ElementsAre(0, 0, 1, 0));
  EXPECT_EQ(Tactics().GetGameVar(GameVar::kUnlock + 2), 1);
  EXPECT_EQ(Tactics().GetGameVar(GameVar::kMysteryPartFound), 1);
}

class BattleResult : public BattleScreens {
 protected:
  BattleResult() {
    GameTables& tables = Tables();
    tables.system.location = kFordMap;
    tables.system.autoBattle = 1;
    // Entry 0 is skill number 1, which each force below holds twice, with an empty slot between.
    tables.skills[0] = {.brightnessDelta = 2, .kindnessDelta = -3};
    for (const int force : {1, 3, 4}) {
      tables.GetForce(force) = {.active = 1, .skills = {1, 0, 1}, .skillCount = 2};
    }
    // Of the three active forces this one is marked as placed, and it is the one that the tests
    // expect to have taken part.
    tables.GetForce(4).placement = ForcePlacement::kPlaced;
    AddPlayerUnit(Guard(kGolem), 1);
  }

  // The outcome is set before the switch, so that it is there when the mode works out the result.
  void ShowResult(bool victory) {
    Get<CBattleResultMode>(kModeBattleResult).SetVictory(victory);
    SwitchTo(kModeBattleResult);
    player->Frames(1);
  }

  std::vector<int> Vars(GameVar first, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(Tactics().GetGameVar(first + i));
    return values;
  }
};

TEST_F(BattleResult, AVictoryClearsTheAreaAndShapesTheHeroines) {
  ShowResult(true);
  EXPECT_EQ(Tactics().GetGameVar(GameVar::kVictory), 1);
  EXPECT_EQ(Tactics().GetGameVar(GameVar::kMapsCleared), 1);
  EXPECT_EQ(Tables().system.points, Tables().areas[0].points);
  EXPECT_EQ(Tables().areas[0].cleared, 1);
  // Entry i belongs to force i + 1. Two skills of -3 add up to -6: the third force gets that sum,
  // the fourth gets it with its sign turned, and the first gets -3. The second force has no
  // change. Brightness follows the same pattern with 2.
  EXPECT_EQ(Vars(GameVar::kKindness, 4), (std::vector{-3, 0, -6, 6}));
  EXPECT_EQ(Vars(GameVar::kBrightness, 4), (std::vector{2, 0, 4, -4}));
  EXPECT_EQ(Vars(GameVar::kTookPart, 5), (std::vector{0, 0, 0, 1, 0}));
}

TEST_F(BattleResult, FrozenPersonalitiesStillTakePart) {
  Tactics().SetGameVar(GameVar::kPersonalityFrozen, 1);
  ShowResult(true);
  // The vector built from 8 holds eight zeros, so no variable in the range may have moved.
  EXPECT_EQ(Vars(GameVar::kKindness, 8), std::vector<int>(8));
  EXPECT_EQ(Tactics().GetGameVar(GameVar::kTookPart + 3), 1);
}

TEST_F(BattleResult, ADefeatGainsNothingButSendsTheAlliesHome) {
  ShowResult(false);
  EXPECT_EQ(Tactics().GetGameVar(GameVar::kVictory), 2);
  EXPECT_EQ(Tables().system.points, 0);
  EXPECT_EQ(Vars(GameVar::kKindness, 8), std::vector<int>(8));
  EXPECT_EQ(Tactics().GetGameVar(GameVar::kTookPart + 3), 0);
  EXPECT_EQ(Tables().GetForce(4).placement, ForcePlacement::kNotPlaced);
  EXPECT_EQ(Tables().system.autoBattle, 0);
  // All entries but one are empty: the golem added by the fixture stays, and the allies' units are
  // gone.
  EXPECT_EQ(std::ranges::count(Tables().playerUnits, 0, &stCharactorBase::weapon),
            kUnitTableSize - 1);
}

TEST_F(BattleScreens, TheMinimapCentresTheCellUnderTheMouseWhileTheButtonIsHeld) {
  AwaitOrders();
  const Size picture = Tactics().GetPictures().GetMinimap().GetSize();
  // The picture is centred in its frame, with half of an odd size rounded up.
  const Point origin = MiddleOf(Tables().partsLayout.Find(kMinimapFrameRow)->GetRect()) -
                       Point{(picture.w + 1) / 2, (picture.h + 1) / 2};
  // A cell is 5 pixels square behind a border of 5, and odd columns sit 2 pixels lower. Cell {9,
  // 6} begins at 5 * 9 + 5 = 50 across and 5 * 6 + 5 + 2 = 37 down.
  const auto dot = [&](Cell cell) {
    return origin + Point{5 * cell.x + 5, 5 * cell.y + 5 + cell.x % 2 * 2};
  };
  PointAt(dot({8, 3}));
  player->Press(dot({8, 3}));
  EXPECT_EQ(Tables().system.scroll, ScrollTargetForCell({8, 3}));
  // The first and the last pixel of a cell must both lead to that cell, which catches a rounding
  // error at either edge.
  for (const Point corner : {Point{0, 0}, {4, 4}}) {
    for (const Cell cell : {Cell{9, 6}, {4, 0}}) {
      player->Move(dot(cell) + corner);
      EXPECT_EQ(Tables().system.scroll, ScrollTargetForCell(cell)) << cell << corner;
    }
  }
  player->Release();
  player->Move(dot({12, 9}));
  // The scroll stays at the last cell visited while the button was down.
  EXPECT_EQ(Tables().system.scroll, ScrollTargetForCell({4, 0}));
}

TEST_F(BattleScreens, AHeldKeyCountsOnce) {
  AwaitOrders();
  const auto& keys = Get<CKeyStateMode>(kModeKeyState);
  player->HoldKey('X', true);
  EXPECT_TRUE(keys.IsPressed('X'));
  player->Frames(1);
  EXPECT_TRUE(keys.IsHeld('X'));
  EXPECT_FALSE(keys.IsPressed('X'));
}

TEST_F(BattleScreens, APanelGivesWayToTheMouseExceptInCombat) {
  AwaitOrders();
  ClickCell(*player, {2, 5});
  // A point inside the panel. Its colour tells later whether the panel is drawn there.
  const Point corner =
      Tables().partsLayout.Find(kPlayerAttackFrameRow)->GetPosition() + Point{30, 12};
  const Pixel panel = PresentedAt(corner);
  // A unit with zero HP out of zero must not divide.
  stUnit& unit = *FindUnitAt({2, 5});
  unit.hp = unit.GetWeapon().maxHp = 0;
  PointAt(corner + Point{100, -80});
  EXPECT_NE(PresentedAt(corner), panel);

  auto& mode = Get<CPlayerUnitPanelMode>(kModePlayerUnitPanel);
  Tables().system.SetPhase(BattlePhase::kCombat);
  // Called directly, as a whole frame would also carry the combat phase on. The mouse is still
  // where it drove the panel away.
  mode.HitTest();
  mode.Print();
  // No frame has presented this drawing yet, so the pixel is read from the screen being drawn.
  EXPECT_EQ(GetScreenRow(corner.y)[corner.x], panel);
}

class UnitList : public BattleScreens {
 protected:
  static constexpr ButtonCellTable kCells = MakeButtonCellTable();

  /// With 21 units on either side.
  UnitList() {
    AwaitOrders();
    BattleUnitTable& units = Tables().battleUnits;
    // Tops the side up to 21: with 3 units alive, 18 copies go into entries 40 to 57. The copies
    // share the cell of their original.
    std::fill(units.begin() + 40, units.begin() + 61 - CountSideUnits(kPlayerSide).alive,
              *FindUnitAt({2, 5}));
    std::fill(units.begin() + 80, units.begin() + 101 - CountSideUnits(kEnemySide).alive,
              *FindUnitAt({6, 5}));
    SwitchTo(kModeUnitList);
  }

  void ClickButton(ButtonCellIndex cell) { PointAndClick(MiddleOf(kCells[cell].rect)); }
  CUnitListPanelMode& Panel() { return Get<CUnitListPanelMode>(kModeUnitListPanel); }
};

TEST_F(UnitList, TheLastPageHasOnlyItsOwnCellsAndIsLeftWithTheTab) {
  ClickButton(kCellSideTab);
  ClickButton(kCellSidePageUp);
  EXPECT_EQ(Panel().GetPage(), 0);
  ClickButton(kCellSidePageDown);
  // A page holds 20 units, so 21 make two pages, and the second click has nowhere to go.
  ClickButton(kCellSidePageDown);
  EXPECT_EQ(Panel().GetPage(), 1);
  PointAt(MiddleOfCell(kBattleGrid, 0));
  EXPECT_EQ(ShownUnit(kModePlayerUnitPanel), ListUnitsOfSide(kEnemySide).back());
  // The last page has one unit, in cell 0. Cell 1 is empty, so the click must neither show a unit
  // nor leave the list.
  PointAndClick(MiddleOfCell(kBattleGrid, 1));
  player->Frames(1);
  EXPECT_EQ(ShownUnit(kModePlayerUnitPanel), nullptr);
  EXPECT_EQ(CurrentMode(), kModeUnitList);

  // Away to the other side and back: changing sides returns to the first page, whose cell 19 is
  // the twentieth unit.
  ClickButton(kCellSideTab);
  ClickButton(kCellSideTab);
  EXPECT_EQ(Panel().GetPage(), 0);
  PointAt(MiddleOfCell(kBattleGrid, 19));
  EXPECT_EQ(Panel().GetHoveredUnit(), ListUnitsOfSide(kEnemySide)[19]);
}

TEST_F(UnitList, APageTurnsOnlyForAClickThatPressesItsButton) {
  BattleUnitTable& units = Tables().battleUnits;
  // 20 more units make 41, which need a third page. With two pages, a wrongly accepted click could
  // not be told from one stopped at the end.
  std::fill(units.begin() + 101, units.begin() + 121, *FindUnitAt({6, 5}));
  ClickButton(kCellSideTab);
  ASSERT_EQ(Panel().GetPageCount(), 3);
  const Point pageDown = MiddleOf(kCells[kCellSidePageDown].rect);
  PointAndClick(pageDown);
  EXPECT_EQ(Panel().GetPage(), 1);
  // The button lights up again only once the mouse moves.
  player->Click(pageDown);
  player->Frames(1);
  EXPECT_EQ(Panel().GetPage(), 1);
  PointAndClick(pageDown + Point{1, 0});
  EXPECT_EQ(Panel().GetPage(), 2);
}

TEST_F(UnitList, AClickGoesToAUnitOnTheMapAndSelectsAReadyOne) {
  // Listed before any state changes, so that the indices below keep meaning the same units.
  const std::vector<stUnit*> units = ListUnitsOfSide(kPlayerSide);
  const auto visit = [&](int cell) {
    PointAndClick(MiddleOfCell(kBattleGrid, cell));
    player->Frames(1);
  };
  units[0]->state = UnitState::kDestroyed;
  visit(0);
  EXPECT_EQ(CurrentMode(), kModeUnitList);

  // A unit that has acted is scrolled to but not selected, so the phase stays at kSelect.
  units[1]->state = UnitState::kActed;
  visit(1);
  EXPECT_EQ(CurrentMode(), kModeBattleMap);
  EXPECT_EQ(Tables().system.scroll, ScrollTargetForCell(units[1]->GetCell()));
  EXPECT_EQ(Tables().system.phase, BattlePhase::kSelect);

  SwitchTo(kModeUnitList);
  // The list does not go as far as row 9: cell 15 shows entry 20, five further on than without
  // scrolling.
  Panel().SetFirstRow(9);
  visit(15);
  EXPECT_EQ(Get<CBattleMapMode>(kModeBattleMap).GetSelectedUnit(), units[20]);
  EXPECT_EQ(Tables().system.phase, BattlePhase::kUnitSelected);
}

TEST_F(UnitList, AShortcutOpensItsSystemScreen) {
  player->Key('C');
  EXPECT_TRUE(player->UntilMode(kModeConfig, 3));
}

TEST_F(BattleScreens, TheRosterGridPicksOnlyUnitsThatAreInNoForce) {
  // Sets the mode without a switch. The panel is then driven by hand, in the order of hit test,
  // focus, calculation and drawing.
  Game().SetCurrentMode(kModeHeadquarters);
  auto& panel = Get<CUnitListPanelMode>(kModeUnitListPanel);
  panel.Init();
  // Cells 0 and 1 now show entries 126 and 127, and cell 2 has no unit to hover.
  panel.SetRosterOffset(126);
  Tables().playerUnits[126] = {.weapon = kGolem, .force = 1};
  Tables().playerUnits[127] = {.weapon = kGolem};
  const auto pick = [&](int cell) {
    Game().GetMouseState().SetPosition(MiddleOfCell(kRosterGrid, cell));
    Game().GetMouseState().SetButton(kLeftButton, true);
    panel.SetFocus(panel.HitTest());
    panel.Calc();
    panel.DrawHeadquartersGrid();
    // Braces evaluate from left to right, so the hovered cell is read before the picked one is
    // taken. Both count from the top of the grid, not of the roster.
    return std::pair{panel.GetHoveredCell(), panel.TakePickedCell()};
  };
  EXPECT_EQ(pick(0), (std::pair{0, -1}));
  EXPECT_EQ(pick(1), (std::pair{1, 1}));
  EXPECT_EQ(pick(2), (std::pair{-1, -1}));
}

}  // namespace
}  // namespace hextale
