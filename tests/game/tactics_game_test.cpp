/*
 * Runs the game under test support and checks the tables, modes and save bytes it leaves behind.
 * Tests call Start() first, then reach the game through Game(), Tactics() and Tables(), which show
 * the same running game. Script tests queue calls in a builder, and RunScript() writes them to a
 * file, restarts the player and starts a new game. Input tests queue mouse events on the player,
 * which take effect as frames are run.
 */
#include "game/app/tactics_game.h"

#include "authoring/script_builder.h"
#include "authoring/sound_writer.h"
#include "authoring/tactics_files.h"
#include "core/engine/sub_mode_table.h"
#include "game/data/ext_save_block.h"
#include "game/modes/button_mode_base.h"
#include "game/modes/button_screen_mode_base.h"
#include "media/sound/sound_buffer.h"
#include "support/game_test.h"
#include "support/graphics_test.h"

namespace hextale {
namespace {

class TacticsGame : public GameTest {
 protected:
  TacticsGame() {
    folder.OverrideSettings("game", "scriptKeyStart 0 scriptKeyStep 0 scriptAddStep 0");
  }

  // Looks the number up by name in the running game, so Start() must come first. The call is
  // merely added to the script here; nothing happens until RunScript().
  void Call(std::string_view function, const std::vector<ScriptExpr>& arguments = {}) {
    script.Function(Game().FindFunctionNumber(function), arguments);
  }

  /// Plays the calls made since the last run.
  void RunScript() {
    // The closing Wait outlasts the two frames run below, so the script is still waiting when a
    // test looks at the tables. Clearing the builder afterwards keeps these calls out of the next
    // run.
    folder.Write("spt\\sys.spt", script.Wait(1000).Build());
    script = {};
    player->Restart();
    Game().StartNewGame();
    player->Frames(2);
  }

  ScriptBuilder script;
};

TEST_F(TacticsGame, TheSampleHasEveryNameAndOnlySoundRecords) {
  std::string complaints;
  // The hook refers to a local string, so it is taken off as soon as loading is over. Other debug
  // lines are let through without failing the test.
  platform.onDebugLine = [&](const std::string& line) {
    if (line.starts_with("data\\") && line.ends_with("out of range")) complaints += line;
  };
  Start();
  platform.onDebugLine = nullptr;
  EXPECT_EQ(complaints, "");
  EXPECT_TRUE(platform.boxes.empty());
  EXPECT_EQ(Tables().weapons[1].name.View(), "Pikemen");
  EXPECT_EQ(Tables().forces[0].name.View(), "");
  Tactics().SetGameVar(GameVar::kSkillSlots + 4, 3);
  EXPECT_EQ(Game().GetVar(Game().GetVariableIndex(Cp932("ほのりスロット数"))), 3);
}

TEST_F(TacticsGame, AScriptCallsEveryFunctionAndProgressOutlastsTheEnding) {
  Start();
  const ScriptVar endings(Game().GetVariableIndex(Cp932("エンド回数")));
  Call("vekInit");
  Call("addUnit");
  Call("addUnit", {11});
  Call("addUnit", {12, 0});
  Call("setFUnit", {1, 2});
  Call("setFUnit", {1, 2, 7});
  Call("changeWeapon", {11, 4});
  Call("setLevel", {12, 5});
  Call("addLevel", {12, 2});
  Call("weapEnter", {13, 0});
  Call("skillEnter", {3, 1});
  Call("calcPoint", {1, 300});
  Call("calcPoint", {0, 50});
  Call("baseDspOff", {0, 1});
  Call("baseDspOn", {3, 14});
  Call("sceanFinish");
  // The script halts at this Wait during RunScript(), so setFSkill has not run when the test gives
  // force 1 its skill slots. Setting the script running again lets the next frame go past the Wait
  // and fill the first slot.
  script.Set(endings, 1).Wait(1000);
  Call("setFSkill", {1, 5});
  RunScript();
  Tables().forces[1].SetSkillCount(2);
  Game().SetScriptRunning(true);
  player->Frames(1);

  const UnitTable& roster = Tables().playerUnits;
  // Three units were added: types 11 and 12 by addUnit, and one by setFUnit. Unit 12 reaches level
  // 5 + 2 = 7. References between tables are one higher than the index: roster entry 2 is stored
  // in force 1 as 3, force 1 in the unit as 2, and skill 5 as 6.
  EXPECT_EQ(FindFreeUnitEntry(roster), 3);
  EXPECT_EQ(Point(roster[0].level, roster[0].weapon), Point(1, 4));
  EXPECT_EQ(Point(roster[1].level, roster[1].exp), Point(7, 600));
  EXPECT_EQ(Point(roster[2].level, roster[2].force), Point(7, 2));
  EXPECT_EQ(Point(Tables().forces[1].units[0], Tables().forces[1].skills[0]), Point(3, 6));
  EXPECT_EQ(Tables().skills[5].state, SkillState::kDiscovered);
  // The two arguments of the area functions fit 15 areas to a group: {0, 1} is entry 1 and {3, 14}
  // is entry 3 * 15 + 14 = 59.
  EXPECT_EQ(Point(Tables().areas[1].display, Tables().areas[59].display), Point(-1, 14));

  Call("vekInit");
  RunScript();
  // The second run starts with an empty roster and default areas, while points (300 - 50), stock
  // and developed skills from the first run are still there.
  EXPECT_EQ(FindFreeUnitEntry(Tables().playerUnits), 0);
  EXPECT_EQ(Tables().areas[1].display, 1);
  EXPECT_EQ(Tables().system.points, 250);
  EXPECT_EQ(Tables().unitStock[0].type, 13);
  EXPECT_EQ(Tables().skills[3].state, SkillState::kDeveloped);
}

TEST_F(TacticsGame, CommandsOpenTheirScreensAndMissingNamesMatchNothing) {
  folder.WriteText("spt\\function.xtx", "other - calcPoint -");
  folder.WriteText("spt\\command.xtx", "other - vek -");
  Start();
  constexpr int32_t kArguments[] = {1, 5, 5};
  // The name list gives calcPoint number 1. The numbers -1 and 0 must do nothing, even though
  // names such as addUnit are absent from the list; a wrong match would add a unit or change the 5
  // points.
  for (const int number : {-1, 0, 1}) Game().Function(number, kArguments);
  EXPECT_EQ(Tables().system.points, 5);
  EXPECT_EQ(FindFreeUnitEntry(Tables().playerUnits), 0);

  // A value other than 0 makes the reset by the command visible.
  Tables().system.hqSelect = 3;
  for (const int number : {-1, 0}) Game().Command(number, {});
  EXPECT_LT(Game().GetNextMode(), kFirstGameMode);
  Game().Command(1, {});
  EXPECT_EQ(Game().GetNextMode(), kModeHeadquarters);
  EXPECT_EQ(Tables().system.hqPage, HeadquartersPage::kForce);
  EXPECT_EQ(Tables().system.hqSelect, 0);
}

TEST_F(TacticsGame, TheSaveBlockBringsABattleBackOrIsRefused) {
  MapBuilder map("Saved", {8, 8}, 0);
  map.AddObject("Town", {2, 2}, 2, kEnemySide);
  map.AddUnit(kEnemySide, {3, 3}, 31);
  map.Write(folder, 9, 9);
  WriteMapEvents(folder, 9, 9, {{BattleEventRecord{.count = 3, .text1 = Field("Halt!")}}});
  Start();
  Tactics().LoadMap(9, 9);
  Tables().system.side = kPlayerSide;
  // These changes make the battle differ from the freshly loaded map, so loading the map again
  // could not pass for reading the block.
  Tables().map.objects[1].Capture(kPlayerSide);
  Tables().battleUnits[0].CreateFromMapEntry(Tables().map.entries[0], 0);
  Tables().events[256].count = -2;
  Tables().camp4Force.active = 1;
  Bytes saved(sizeof(ExtSaveBlock));
  EXPECT_FALSE(Game().WriteExtSaveData(std::span(saved).first(saved.size() - 1), 0));
  ASSERT_TRUE(Game().WriteExtSaveData(saved, 0));
  EXPECT_EQ(saved[209952], 1);

  player->Restart();
  Bytes withPointer = saved;
  // This byte belongs to a saved pointer. The check must accept it and reading must ignore it,
  // which the second write shows by matching the first block, without the 0x7F.
  withPointer[12512 + 43] = 0x7F;
  ASSERT_TRUE(Game().CheckExtSaveData(withPointer, 0));
  Game().ReadExtSaveData(withPointer, 0);
  Bytes again(saved.size());
  ASSERT_TRUE(Game().WriteExtSaveData(again, 0));
  EXPECT_TRUE(again == saved);
  EXPECT_EQ(Tables().events[256].text1.View(), "Halt!");
  // The unit stands at (3, 3), so a threat on the neighbouring cell shows that the influence map
  // is filled again after reading.
  EXPECT_EQ(Tactics().GetInfluenceMap().GetThreat(1, CellIndex({3, 4})), 1);

  EXPECT_FALSE(Game().CheckExtSaveData(std::span(saved).first(saved.size() - 1), 0));
  EXPECT_TRUE(Game().CheckExtSaveData({}, 1));
  // Offsets are the start of a table in the block plus the field's place in it. The value 222 is
  // out of range for each of these fields, and a fresh copy per round means one bad field alone
  // must cause the refusal.
  const std::pair<std::string_view, size_t> indexes[] = {{"side", 2},
                                                         {"map width", 96 + 36},
                                                         {"terrain", 96 + 8320},
                                                         {"column", 12512 + 4},
                                                         {"table index", 12512 + 24},
                                                         {"unit type", 20704 + 44},
                                                         {"air", 88288 + 32},
                                                         {"skill count", 139488 + 131},
                                                         {"mission", 140352 + 256},
                                                         {"list order", 156672 + 210},
                                                         {"unit slot", 209808 + 40}};
  for (const auto& [field, offset] : indexes) {
    Bytes damaged = saved;
    damaged[offset] = 222;
    EXPECT_FALSE(Game().CheckExtSaveData(damaged, 0)) << field;
  }
}

TEST_F(TacticsGame, BattleVoicesAreTimedOnlyWhenTheyCanBeHeard) {
  WriteVoicePacks(folder, {{"zz01", EncodeVaw({1, 8000, std::vector<int16_t>(4000)})}});
  Start();
  // 4000 samples at 8000 a second last 500 milliseconds. Preparing reports the length without
  // starting playback; a missing or switched-off voice gives 0.
  EXPECT_EQ(Tactics().PrepareVoice("zz01"), 500);
  EXPECT_FALSE(Game().GetVoiceBuffer().IsPlaying());
  EXPECT_EQ(Tactics().PlayVoiceInBuffer("zz01"), 500);
  EXPECT_TRUE(Game().GetVoiceBuffer().IsPlaying());
  EXPECT_EQ(Tactics().PlayVoiceInBuffer("zz02"), 0);
  Game().SetConfig(kConfigVoiceOn, 0);
  EXPECT_EQ(Tactics().PrepareVoice("zz01"), 0);
}

class CountingButton : public CButtonModeBase {
 public:
  using CButtonModeBase::CButtonModeBase;
  int clicks = 0;

 private:
  void OnClick() override { ++clicks; }
};

TEST_F(TacticsGame, OverlaysTakeTheFocusAndClickTwoFramesLater) {
  // Numbers that no screen has.
  constexpr auto kScreen = static_cast<GameModeNumber>(58);
  constexpr auto kOverlay = static_cast<GameModeNumber>(71);
  constexpr auto kOverlappingOverlay = static_cast<GameModeNumber>(74);
  Start();
  // Both overlays use row 0, so they cover the same area. The steps below show that its right
  // edge, 10 + 20 = 30, still counts as inside and 31 does not.
  Tables().buttonLayout.rows = {{.x = 10, .y = 10, .w = 20, .h = 20}};
  Game().AddMode(std::make_unique<CGameModeBase>(Tactics(), kScreen));
  for (const GameModeNumber overlay : {kOverlay, kOverlappingOverlay}) {
    Game().AddMode(std::make_unique<CountingButton>(Tactics(), overlay, 0));
    Game().GetSubModeTable().AddSubMode(kScreen, overlay, kSubModeCalc);
  }
  Game().SwitchSubModes(Game().GetCurrentMode(), kScreen);
  Game().SetCurrentMode(kScreen);
  const auto& button = *Game().GetModeAs<CountingButton>(kOverlay);
  // Not only the first overlay under the mouse has the focus: every one has.
  const auto& overlapping = *Game().GetModeAs<CountingButton>(kOverlappingOverlay);

  player->Move({31, 30});
  player->Frames(1);
  EXPECT_TRUE(Tactics().GetGameMode(kScreen)->IsFocused());
  player->Move({30, 30});
  player->Frames(1);
  EXPECT_FALSE(Tactics().GetGameMode(kScreen)->IsFocused());
  player->Click({30, 30});
  player->Frames(1);
  EXPECT_EQ(button.clicks, 0);
  player->Frames(1);
  EXPECT_EQ(button.clicks, 1);
  EXPECT_EQ(overlapping.clicks, 1);

  player->Frames(1);
  player->Click({30, 30});
  // Leaving the button before the click is due cancels it, so the count stays at 1.
  player->Move({200, 200});
  player->Frames(3);
  EXPECT_EQ(button.clicks, 1);
}

TEST_F(TacticsGame, ImageButtonsHoverOnMovementAndAreHitWhereTheyAreSolid) {
  Start();
  const CButtonScreenModeBase screen(Tactics(), kModeHeadquarters);
  Image frames = CodedImage({81 * 4, 27}, 1);
  // Four frames of 81 by 27 lie side by side. The first pixel of the first frame alone is
  // transparent, so the button's corner must miss while its last pixel, {80, 26}, hits.
  frames.mask.assign(frames.pixels.size(), 255);
  frames.mask[0] = 0;
  const CPicture sheet = ToPicture(frames);
  constexpr Point kCorner{282 + 22, 258 + 49};
  constexpr Point kInside = kCorner + Point{80, 26};
  CImageButton button;
  EXPECT_FALSE(button.Update(kInside, true, true) || button.Draw());

  screen.SetupButton(button, sheet, kCellSmallYes, kCellSmallQuestion);
  EXPECT_FALSE(button.HitTest(kCorner) || button.HitTest(kInside + Point{1, 0}));
  // Update() reports that the mouse is over the button, but the state changes only with movement.
  EXPECT_TRUE(button.Update(kInside, /*moved=*/false, /*clicked=*/true));
  EXPECT_EQ(button.GetState(), CImageButton::State::kIdle);
  button.Update(kInside, /*moved=*/true, /*clicked=*/true);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_TRUE(button.Draw(/*force=*/false));
  // The pressed frame is the third, 2 * 81 pixels into the sheet. A second unforced Draw() returns
  // false because the state has not changed since.
  EXPECT_EQ(ScreenPixel(kCorner), CodedPixel(1, {2 * 81, 0}));
  EXPECT_FALSE(button.Draw(/*force=*/false));

  button.SetState(CImageButton::State::kDisabled);
  EXPECT_TRUE(button.Update(kInside, /*moved=*/true, /*clicked=*/true));
  EXPECT_EQ(button.GetState(), CImageButton::State::kDisabled);

  screen.SetupButton(button, Tactics().GetPictures().Get("missing"), kCellSmallYes,
                     kCellSmallQuestion);
  // Without a picture there is no mask to consult, so the corner that missed before is now a hit.
  EXPECT_TRUE(button.HitTest(kCorner));
}

}  // namespace
}  // namespace hextale
