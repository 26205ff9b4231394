/*
 * Saves running games, loads them after a restart and checks that play goes on exactly as it would
 * have. Most tests build a story or a battle and hand ExpectLoadToMatch() a way to play on, which
 * runs once after the save and once after the load from the same random seed. LiveState snapshots
 * are compared right after the load and again at the end. Other tests read the file at fixed
 * offsets, damage it, make writes fail or swell files far beyond their kind. Scripts and settings
 * have to be written before the game starts.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <numeric>

#include "authoring/picture_writer.h"
#include "base/random.h"
#include "core/engine/saved_screens.h"
#include "core/save/save_slot.h"
#include "core/script/script_vm.h"
#include "drive/battle_player.h"
#include "game/app/tactics_game.h"
#include "game/data/campaign_edits.h"
#include "game/data/ext_save_block.h"
#include "game/modes/game_mode_base.h"
#include "media/layers/effect_layers_front.h"
#include "media/layers/effect_numbers.h"
#include "media/text/font.h"
#include "screens/system_screens_test.h"

namespace hextale {
namespace {

namespace fs = std::filesystem;
using Code = SystemCommandCode;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kFirstFile = "sav\\data0.sav";
constexpr std::string_view kSystemFile = "sav\\sysfile.sav";
constexpr size_t kStatus = 96;  ///< Where the GAMESTATUS chunk begins.
constexpr Point kNextPage{480, 560};
constexpr Point kSecondChoice{400, 447};
constexpr Rect kAboveTheText{0, 40, kScreenWidth, 250};

// Variable 300 belongs to the saved game and comes back with a load. Variable 200 is shared by all
// games and keeps its latest value.
const ScriptVar kGold(300);
const ScriptVar kGlobal(200);

// Slots stand four to a row. Index 5 is column 1 of row 1, so x = 120 + 184 = 304 and y = 150 +
// 154 = 304.
Point SlotAt(int index) { return {120 + index % 4 * 184, 150 + index / 4 * 154}; }

int32_t WordAt(const Bytes& file, size_t offset) {
  return ByteReader(ByteView(file).subspan(offset)).Read<int32_t>();
}

// Overwrites four bytes in place and doesn't grow the file, so offset + 4 must not go past its
// end.
void SetWord(Bytes& file, size_t offset, int32_t value) {
  std::ranges::copy(BytesOf(value), file.begin() + offset);
}

std::string CaptureTactics() {
  const auto tables = ExtSaveBlock::Capture();
  // The computer picks its targets anew in every turn, and saves do not keep them.
  for (stUnit& unit : tables->battleUnits) unit.aiTarget = 0;
  return std::string(AsText(BytesOf(*tables)));
}

/// What a load has to bring back, read from the running game.
struct LiveState {
  // Copies everything out of the game, so the snapshot stays valid when the game plays on or is
  // restarted.
  explicit LiveState(CCommonGame& game)
      : scriptLevel(game.GetScriptLevel()),
        scriptNumber(game.GetScriptNumber()),
        position(game.GetCurrentScriptVM().GetPosition()),
        music(game.GetCurrentBgm()),
        frameTime(game.GetFrameTime()),
        tactics(CaptureTactics()) {
    for (int i = 0; i < 1000; ++i) variables.push_back(game.GetVar(i));
    for (int i = 0; i < kLayerCount; ++i) {
      layers.push_back(game.GetEffectLayers().GetLayerRecord(i));
      // A layer that isn't active counts as having no picture, whatever name it may still hold.
      pictures.push_back(layers.back().active ? game.GetLayerPicture(i).GetName() : "");
    }
  }

  // Uses EXPECT throughout, so one failed load reports every part that differs and not just the
  // first.
  void ExpectEqualTo(const LiveState& other) const {
    EXPECT_EQ(scriptLevel, other.scriptLevel);
    EXPECT_EQ(scriptNumber, other.scriptNumber);
    EXPECT_TRUE(position == other.position);
    EXPECT_EQ(music, other.music);
    EXPECT_EQ(frameTime, other.frameTime);
    EXPECT_TRUE(tactics == other.tactics);
    EXPECT_EQ(variables, other.variables);
    EXPECT_TRUE(layers == other.layers);
    EXPECT_EQ(pictures, other.pictures);
  }

  int scriptLevel;
  int scriptNumber;
  ScriptPosition position;
  int music;
  int frameTime;
  std::string tactics;
  std::vector<int32_t> variables;
  std::vector<EffectLayerRecord> layers;
  std::vector<std::string> pictures;
};

class SaveLoadTest : public SystemScreensTest {
 protected:
  /// Two calls deep in the second sub-script, while a figure fades in, `place` adds what comes
  /// first. What follows depends on chance and on every level's position.
  void StartDeepStory(const ScriptBuilder::Body& place) {
    // The number of "rnd" can be asked only of a started game. That game is dropped again, because
    // the scripts below have to be written before StartStory() starts the one under test.
    const ScriptVar chance(Start().GetGame().GetVariableIndex("rnd"));
    player.reset();
    outer.ShowPicture(0, "bg_scenery0").PlayMusic(2).Set(kGold, 7).CallScript("inner");
    outer.Add(kGold, chance).Narrate("Outside.");
    outer.Choose({.question = {"Well?"},
                  .options = {{"Stay"}, {"Go", [&] { outer.Add(kGold, 5).Narrate("Gone."); }}}});
    // These bodies run while the script is built and not while it plays. What `place` adds to
    // inner therefore lands between the frame time command and the next Add. On the way out the
    // story reads Deepest, Deep, Inside and Outside, so a wrong return position shows as a wrong
    // line.
    inner.Subroutine("deepest", [&] {
      inner.ShowPicture(5, "bg_scenery1").StartEffect(5, kEffectFadeLayer, {400, 0, 100});
      inner.System(Code::kSetFrameTime, {40});
      place();
      // Gold takes up a random number here and again in the outer script. A load that upsets the
      // random sequence thus changes the amount, which DescribeScreen() prints.
      inner.Add(kGold, chance).Narrate("Deepest.");
    });
    inner.Subroutine("deep", [&] { inner.Call("deepest").Narrate("Deep."); });
    inner.Call("deep").Narrate("Inside.");
    StartStory();
  }

  void StartOnAPage() {
    StartDeepStory([&] { inner.Say("Ann", "One\nTwo", "mi001"); });
  }

  // Leaves the save screen open. A caller that wants to play on has to go back first.
  void SaveFirstSlot() {
    Open('S', kModeSave);
    Choose(SlotAt(0));
  }

  /// Ends with the frame in which the load is done.
  void LoadInNewProcess() {
    player->Restart();
    // Enters the load screen directly, without passing through the title.
    Game().SetCurrentMode(kModeLoad);
    Game().InitMode(kModeLoad);
    player->Click(SlotAt(0));
    // Stops at the first frame outside the load screen. Further frames would move the effects on,
    // and the comparison with the saved state would fail.
    ASSERT_TRUE(player->Until([&] { return Game().GetCurrentMode() != kModeLoad; }, 40));
  }

  // Puts the mode, the visible lines or choice rows and the gold into one string, so that a single
  // comparison covers all three. In modes that are neither a page nor a choice the list of texts
  // is empty.
  std::string DescribeScreen() {
    const int mode = Game().GetCurrentMode();
    std::vector<std::string> texts;
    if (auto* page = Game().GetModeAs<SavedScreen<SavedPage>>(mode)) {
      texts = page->GetSavedState().lines;
    } else if (auto* choice = Game().GetModeAs<SavedScreen<SavedChoice>>(mode)) {
      texts = choice->GetSavedState().rows;
    }
    return fmt::format("{} {} {}", mode, testing::PrintToString(texts), Game().GetVar(300));
  }

  struct Sequel {
    std::vector<Pixel> picture;
    std::vector<std::string> screens;
  };

  /// Waits for a while, and then clicks on to the title.
  Sequel ReadOn() {
    // The pointer rests on the second choice from the start, so that both runs draw the same
    // picture and later take "Go".
    player->Move(kSecondChoice);
    player->Frames(kSettleFrames);
    Sequel sequel{Look(kAboveTheText), {DescribeScreen()}};
    player->Frames(40);
    // The limit keeps a story that doesn't reach the title from looping forever: at most 20
    // screens are collected, counting the one from before the wait.
    while (Game().GetCurrentMode() != kModeTitle && sequel.screens.size() < 20) {
      sequel.screens.push_back(DescribeScreen());
      Choose(kSecondChoice);
    }
    return sequel;
  }

  /// Saves and plays on; then loads in a new process, and plays on in the same way.
  Sequel ExpectLoadToMatch(const std::function<Sequel()>& playOn) {
    const int mode = Game().GetCurrentMode();
    SaveFirstSlot();
    // The snapshot has to show the game itself and not the save screen, so this comes before it.
    GoBack();
    const LiveState saved(Game());
    // Both runs get the same seed just before they play on. Without it the random gold would
    // differ even after a perfect load.
    SeedRandom(7);
    const Sequel expected = playOn();
    const LiveState expectedEnd(Game());

    LoadInNewProcess();
    EXPECT_EQ(Game().GetCurrentMode(), mode);
    // Compared before anything is played, which tells a wrong load from one that goes astray
    // later.
    LiveState(Game()).ExpectEqualTo(saved);
    SeedRandom(7);
    const Sequel sequel = playOn();
    LiveState(Game()).ExpectEqualTo(expectedEnd);
    EXPECT_EQ(sequel.screens, expected.screens);
    EXPECT_TRUE(sequel.picture == expected.picture);
    EXPECT_THAT(platform.boxes, ElementsAre());
    return sequel;
  }
};

TEST_F(SaveLoadTest, APageDeepInTheScriptsGoesOnAsIfNeverLeft) {
  StartOnAPage();
  const EffectLayerRecord& fade = Game().GetEffectLayers().GetLayerRecord(5);
  // The fade must be under way at the save, or the test wouldn't cover an effect that is cut in
  // the middle.
  ASSERT_TRUE(fade.frame > 0 && !fade.HasEnded());
  const auto screens = ExpectLoadToMatch([&] { return ReadOn(); }).screens;
  EXPECT_THAT(screens.front(), HasSubstr("Two"));
  EXPECT_THAT(screens.back(), HasSubstr("Gone."));
}

TEST_F(SaveLoadTest, ASaveNamesTheScriptToWhichTheSystemScriptJumped) {
  // The name is in capitals although the script is inner, so the save also has to cope with a call
  // in another case.
  outer.Narrate("Before.").CallScript("INNER").Narrate("After.").EndGame();
  inner.Narrate("Inside.").Narrate("Still inside.");
  StartStory(ScriptBuilder().JumpToScript("outer"));
  Choose(kNowhere);
  ASSERT_THAT(DescribeScreen(), HasSubstr("Inside."));
  SaveFirstSlot();
  LoadInNewProcess();
  // "Inside." comes twice because ReadOn() describes the first screen once before its long wait
  // and once more before its first click.
  EXPECT_THAT(ReadOn().screens, ElementsAre(HasSubstr("Inside."), HasSubstr("Inside."),
                                            HasSubstr("Still inside."), HasSubstr("After.")));
}

TEST_F(SaveLoadTest, NoSaveIsMadeInAScriptThatItCouldNotName) {
  folder.Write("spt\\unlisted.spt", ScriptBuilder().Narrate("Lost.").EndSubScript().Build());
  // The list's first script is long enough to hold the position, so that it could pass for this
  // one.
  ScriptBuilder system;
  StartStory(system.CallScript("unlisted").Narrate(std::string(100, 'x')).EndGame());
  SaveFirstSlot();
  EXPECT_THAT(platform.boxes, ElementsAre(HasSubstr("SAVE ERROR")));
  // Not even a partial file may be left behind.
  EXPECT_FALSE(fs::exists(folder.PathOf(kFirstFile)));
  GoBack();
  EXPECT_THAT(DescribeScreen(), HasSubstr("Lost."));
}

TEST_F(SaveLoadTest, ASaveChecksItsPlaceInTheLoadedScriptsAndALoadInTheFilesThatItNames) {
  StartOnAPage();
  const int mode = Game().GetCurrentMode();
  const ScriptPosition position = Game().GetCurrentScriptVM().GetPosition();
  // The slot is used directly here, so the test itself enters the save screen and names the mode
  // to come back to, which is checked after the load.
  Game().EnterSystemScreen(kModeSave, mode);
  CSaveSlot slot(Game(), {}, nullptr);
  ASSERT_TRUE(slot.Save(0));
  const Bytes saved = folder.Read(kFirstFile);
  const std::vector<std::string> scripts = {"spt\\outer.spt", "spt\\inner.spt"};
  std::vector<Bytes> files;
  // Keeps copies before the scripts are taken away, since the last part of the test needs them
  // back.
  for (const std::string& script : scripts) {
    files.push_back(folder.Read(script));
    folder.Remove(script);
  }
  ASSERT_TRUE(slot.Save(1));
  // The second save equals the first byte for byte, which shows that saving relies on the scripts
  // in memory and not on their files.
  EXPECT_EQ(folder.Read(GetSavePath(1)), saved);

  // A new process has only the system script in memory.
  player->Restart();
  Game().SetCurrentMode(kModeLoad);
  Game().InitMode(kModeLoad);
  player->Click(SlotAt(0));
  player->Frames(kSettleFrames);
  EXPECT_THAT(platform.boxes, ElementsAre(HasSubstr("LOAD ERROR")));
  // With the scripts back, the very same save loads. The error above was thus due to the absent
  // files and not to the save.
  for (size_t i = 0; i < scripts.size(); ++i) folder.Write(scripts[i], files[i]);
  LoadInNewProcess();
  EXPECT_EQ(Game().GetCurrentMode(), mode);
  EXPECT_TRUE(Game().GetCurrentScriptVM().GetPosition() == position);
}

TEST_F(SaveLoadTest, ATimedChoiceKeepsTheTimeThatWasLeft) {
  folder.OverrideSettings("SelectMessage", "timeLimitOptionOk 1");
  StartDeepStory([&] {
    // The time runs out during ReadOn's wait only when what has passed is remembered.
    inner.Choose({.question = {"Quick!"},
                  .options = {{"Left"}, {"Right"}},
                  .timeLimit = 3000,
                  .onTimeOut = [&] { inner.Narrate("Too late."); }});
  });
  // Uses up part of the limit of 3000 before the save. If a load began the time anew, the choice
  // would still be there at screens.at(1) instead of "Too late.".
  player->Frames(30);
  const auto screens = ExpectLoadToMatch([&] { return ReadOn(); }).screens;
  EXPECT_THAT(screens.at(0), HasSubstr("Right"));
  EXPECT_THAT(screens.at(1), HasSubstr("Too late."));
}

TEST_F(SaveLoadTest, ABattleGoesOnAsIfNeverLeft) {
  StartBattle(Start(), /*stage=*/1, /*map=*/1);
  ASSERT_TRUE(WaitForOrders(*player, 2000));
  Charge(*player);
  ASSERT_EQ(Game().GetCurrentMode(), kModeBattleMap);
  const int turn = Tables().system.turn;
  ExpectLoadToMatch([&] {
    player->Move({400, 300});
    player->Frames(2);
    Sequel sequel;
    for (const SubModeEntry entry : Game().GetSubModeTable().GetSubModes(kModeBattleMap)) {
      const auto* panel = Game().GetModeAs<CGameModeBase>(entry.GetMode());
      // Modes of another type give null here and are passed over. The active panels are listed by
      // number, so a panel that a load fails to reopen shows up in the comparison.
      if (panel && panel->IsActive()) sequel.screens.push_back(std::to_string(entry.GetMode()));
    }
    EndTurn(*player);
    return sequel;
  });
  // Ensures that EndTurn() did move the battle on, as two runs that both stood still would match
  // as well.
  EXPECT_GT(Tables().system.turn, turn);
}

TEST_F(SaveLoadTest, TheUnitListLeadsBackToItsBattleAfterALoad) {
  StartBattle(Start(), /*stage=*/1, /*map=*/1);
  ASSERT_TRUE(WaitForOrders(*player, 2000));
  Game().SetNextMode(kModeUnitList);
  Game().SwitchMode();
  // After the restart the process has not been in the battle screen, so the way back from the list
  // has to come out of the save.
  ExpectLoadToMatch([&] {
    player->Move(kNowhere);
    player->Frames(2);
    // The picture is taken before the right click, while the unit list is still on the screen.
    const Sequel sequel{Look(kAboveTheText)};
    player->Click({400, 300}, kRightButton);
    EXPECT_TRUE(player->UntilMode(kModeBattleMap, kSettleFrames));
    EXPECT_TRUE(WaitForOrders(*player, kSettleFrames));
    return sequel;
  });
}

TEST_F(SaveLoadTest, TheHeadquartersGoOnAsIfNeverLeft) {
  auto& tactics = static_cast<CTacticsGame&>(Start().GetGame());
  // Builds the state by hand instead of playing up to it: a stage, a unit and enough points to
  // spend.
  tactics.ResetNewGame();
  tactics.SetGameVar(GameVar::kStage, 1);
  tactics.SetGameVar(GameVar::kAppeared, 1);
  AddForceUnit(0, 1, 1);
  Tables().system.points = 5000;
  Game().SetNextMode(kModeHeadquarters);
  Game().SwitchMode();
  constexpr Point kTrainTab{472, 22};
  constexpr Point kFirstTrack{520, 90};
  // The tab is opened before the save, so the load has to open it again for the click on the first
  // track to spend points.
  Choose(kTrainTab);
  ExpectLoadToMatch([&] {
    player->Move(kNowhere);
    Choose(kFirstTrack);
    return Sequel{Look(kAboveTheText)};
  });
  EXPECT_LT(Tables().system.points, 5000);
}

TEST_F(SaveLoadTest, TheFileHoldsTheGameAtItsFixedOffsets) {
  folder.OverrideSettings("game", "specialNumberForSaveSetFlag 1 specialNumberForSaveVarName year");
  StartDeepStory([&] {
    // The small numbers all differ, so two fields that changed places would be noticed: 3, 4 and 5
    // are read at 720 to 728, and 6 and 8 at 1940 and 1944.
    inner.System(Code::kSetConfigMask, {0x101}).System(Code::kSetWindowNumber, {3});
    inner.System(Code::kSetCursorNumber, {4}).System(Code::kSetMouseNumber, {5});
    inner.System(Code::kSetClickLock, {6}).System(Code::kSetSkipLock, {8});
    inner.PlaySound(1, {.loop = true}).Say("Ann", "One\nTwo", "mi001");
  });
  // The file holds month and day apart: 1225 becomes 12 at offset 64 and 25 at 68.
  Game().SetVar(Game().GetVariableIndex("date"), 1225);
  Game().SetHeroineNumber(9);
  Game().SetLayerOffMask(0x8000);
  const ScriptPosition position = Game().GetCurrentScriptVM().GetPosition();
  SaveFirstSlot();

  const Bytes file = folder.Read(kFirstFile);
  // Offsets count from the start of the chunk, so 180 is byte 276 of the file. The 2 at 4000 is
  // the call depth, and the word at 4008 is the return position of the inner of the two calls.
  const std::pair<size_t, int32_t> words[] = {{32, GetClock().GetLocalTime().year},
                                              {64, 12},
                                              {68, 25},
                                              {76, 1},
                                              {80, kModePrintMessage},
                                              {84, 1},
                                              {96, 2},
                                              {104, 1},
                                              {108, 2},
                                              {116, 3},
                                              {120, 0x22220001},
                                              {144, 1},
                                              {176, 1},
                                              {180, 40},
                                              {184, 2000},
                                              {188, 9},
                                              {192, 0x8000},
                                              {208, 1},
                                              {212, 1},
                                              {720, 3},
                                              {724, 4},
                                              {728, 5},
                                              {1896, position.pc},
                                              {1904, 0x101},
                                              {1940, 6},
                                              {1944, 8},
                                              {4000, 2},
                                              {4008, position.calls.returnPositions[1]}};
  for (const auto& [offset, value] : words) {
    EXPECT_EQ(WordAt(file, kStatus + offset), value) << offset;
  }
  // Points into `file`, which must outlive the result, and reads up to the first zero byte.
  const auto textAt = [&](size_t offset) { return reinterpret_cast<const char*>(&file[offset]); };
  EXPECT_STREQ(textAt(kStatus + 1248), "mi001");
  EXPECT_EQ(textAt(kStatus + 1792), Cp932("汐見"));
  // Skips the status chunk, the picture with its 132 * 100 pixels of 4 bytes and the 32-byte
  // header of the variables. That makes 96 + 5024 + 48 + 52800 + 32 = 58000, so variable 300 lies
  // at 59200.
  const size_t variables = kStatus + 5024 + 48 + 132 * 100 * 4 + 32;
  EXPECT_EQ(WordAt(file, variables + 300 * 4), 7);
  // Names take 256 bytes for each layer, and this is layer 5. Lines of text take 128 bytes each,
  // and "Two" is the third, after the speaker and "One".
  EXPECT_STREQ(textAt(variables + 4128 + 16416 + 5 * 256), "bg\\bg_scenery1");
  EXPECT_STREQ(textAt(variables + 4128 + 16416 + 4128 + 2 * 128), "Two");

  // What was read is written again just as it was.
  const SavedGame first = SavedGame::Parse(file).value();
  LoadInNewProcess();
  Game().EnterSystemScreen(kModeSave, kModePrintMessage);
  SavedGame second = Game().WriteSavedGame().value();
  // The time and the small picture belong to the moment of saving, so they are taken over from the
  // first file. All other bytes have to match.
  second.status.saveTime = first.status.saveTime;
  second.thumbnail = first.thumbnail;
  EXPECT_TRUE(second.Serialize() == file);
}

TEST_F(SaveLoadTest, GlobalVariablesOutliveALoadAndNamesComeBackWithIt) {
  StartOnAPage();
  Game().GetFont().GetSubstitutions().givenName.Set("Saved");
  Game().SetVar(kGlobal.GetNumber(), 1);
  SaveFirstSlot();
  // Both values change after the save. The name is part of the saved game and goes back, while the
  // global variable keeps the 2.
  Game().GetFont().GetSubstitutions().givenName.Set("Later");
  Game().SetVar(kGlobal.GetNumber(), 2);
  LoadInNewProcess();
  EXPECT_EQ(Game().GetVar(kGlobal.GetNumber()), 2);
  EXPECT_EQ(Game().GetFont().GetSubstitutions().givenName.View(), "Saved");
}

TEST_F(SaveLoadTest, SlotsCountAcrossPagesAndAskBeforeTheyAreReplaced) {
  StartOnAPage();
  Open('S', kModeSave);
  Choose(kNextPage);
  Choose(kNextPage);
  // Two pages of 12 slots come first, so this is slot 2 * 12 + 5 = 29.
  Choose(SlotAt(5));
  const Bytes first = folder.Read("sav\\data29.sav");
  ASSERT_FALSE(first.empty());

  Choose(SlotAt(5));
  // A right click on the question cancels it: the save screen stays and the file is untouched.
  player->Click(kNowhere, kRightButton);
  player->Frames(kSettleFrames);
  EXPECT_EQ(Game().GetCurrentMode(), kModeSave);
  EXPECT_TRUE(folder.Read("sav\\data29.sav") == first);
  Choose(SlotAt(5));
  Choose(kDialogYes);
  EXPECT_FALSE(folder.Read("sav\\data29.sav") == first);
}

TEST_F(SaveLoadTest, ASlotPrintsItsNumbersAndBlinksAfterAClick) {
  // Each glyph is one pixel, whose blue tells which it is.
  constexpr std::string_view kGlyphs = "0123456789:/";
  constexpr Pixel kFirstGlyph = 0xFF0000;
  Image font{{13, 2}, std::vector<Pixel>(26)};
  // Every pixel gets the next number, so a pixel minus kFirstGlyph is the index of its glyph: '0'
  // gives 0 and '/' gives 11.
  std::iota(font.pixels.begin(), font.pixels.end(), kFirstGlyph);
  font.mask.assign(26, 255);
  WritePicture(folder, "sys\\ta_sl_font", font);
  folder.WriteText("init\\dataFile.xtx",
                   "saveTimeFontSizeX 1 saveTimeFontSizeY 1 "
                   "gameYearPrintFlag 1 gameDatePrintFlag 1 gameTimePrintY 1 "
                   "gameTimeFontSizeX 1 gameTimeFontSizeY 1 "
                   "specialNumberPrintFlag 1 specialNumberKeta 3 specialNumberPrintY 2 "
                   "specialNumberFontSizeX 1 specialNumberFontSizeY 1 "
                   "addPicPrintFlag 1 addPicMultiFlag 1 addPicMultiNumberX 23 addPicPrintY 3 "
                   "addPicSizeX 1 addPicSizeY 1 selectPercent 100");
  folder.OverrideSettings("save",
                          "dataPrintCustomFlag 1 dataPrintX1 50 dataPrintY1 90 clickTime 5");
  StartOnAPage();
  Open('S', kModeSave);
  player->Click(SlotAt(0));
  std::string blinks;
  // The pixel is read before the frame moves on, so the first sample shows the state right after
  // the click. Five samples span the clickTime of 5.
  for (int frame = 0; frame < 5; ++frame, player->Frames(1)) {
    blinks += Look({50, 90, 1, 1})[0] == 0xE600FF ? '#' : '.';
  }
  EXPECT_EQ(blinks, ".#.#.");

  player->Move(kNowhere);
  const auto read = [&](int row, int length) {
    std::string text;
    for (const Pixel pixel : Look({50, 90 + row, length, 1})) {
      // A pixel below kFirstGlyph wraps round to a huge number in the subtraction, so the one
      // comparison turns everything that is no glyph into a blank.
      text += pixel - kFirstGlyph < kGlyphs.size() ? kGlyphs[pixel - kFirstGlyph] : ' ';
    }
    return text;
  };
  const LocalTime now = GetClock().GetLocalTime();
  EXPECT_EQ(read(0, 16), fmt::format("{}/{:02}/{:02} {:02}:{:02}", now.year, now.month, now.day,
                                     now.hour, now.minute));
  // Reads one pixel past the ten characters, to see that nothing is printed after them.
  EXPECT_EQ(read(1, 11), "2000/01/01 ");
  EXPECT_EQ(read(2, 4), " 30 ");
  // With 23 cells to a row, 30 is row 1 and column 7. The picture is 13 pixels wide, so this is
  // pixel 13 + 7 = 20.
  EXPECT_EQ(Look({50, 93, 1, 1})[0], font.pixels[13 + 7]) << "cell 30 is the 8th of the 2nd row";
}

TEST_F(SaveLoadTest, AFailedWriteIsReportedAndKeepsTheOldFiles) {
  // Without the warning a click on a used slot writes at once, which lets the cases below try the
  // write with a single Choose().
  folder.OverrideSettings("save", "warningPrintFlag 0 page 0 blockNumberY -1");
  StartOnAPage();
  SaveFirstSlot();
  const Bytes slot = folder.Read(kFirstFile);
  const Bytes system = folder.Read(kSystemFile);
  // Makes the game differ from what was saved, so a write that went through after all would change
  // the file.
  Game().SetVar(kGold.GetNumber(), 1000);
  const auto expectFailure = [&](const char* cause) {
    SCOPED_TRACE(cause);
    Choose(SlotAt(0));
    // Takes the messages out as it checks them, so that each case sees just its own.
    EXPECT_THAT(std::exchange(platform.boxes, {}), ElementsAre(HasSubstr("sav\\data0.sav")));
    EXPECT_TRUE(folder.Read(kFirstFile) == slot);
    EXPECT_TRUE(folder.Read(kSystemFile) == system);
  };

  rlimit normal;
  getrlimit(RLIMIT_FSIZE, &normal);
  const rlimit full{20000, normal.rlim_max};
  // Going over the file size limit raises SIGXFSZ, which would end the process by default. When it
  // is ignored, the write fails with an error instead. The limit of 20000 lies well below the size
  // of a save, and the hard limit is kept so that the old one can be set again.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  expectFailure("the disk fills up");
  setrlimit(RLIMIT_FSIZE, &normal);

  // Folders in the places of the temporary files keep those files from being created.
  folder.MakeFolder("sav\\sysfile.sav.tmp");
  folder.MakeFolder("sav\\data0.sav.tmp");
  expectFailure("no file can be made");
  folder.Remove("sav\\data0.sav.tmp");

  // On POSIX a rename over a file doesn't depend on that file's own permissions, so the protection
  // has to be noticed before the new file takes its place.
  fs::permissions(folder.PathOf(kFirstFile), fs::perms::owner_read);
  expectFailure("the slot is read-only");
  fs::permissions(folder.PathOf(kFirstFile), fs::perms::owner_all);

  // As a script may set it.
  const int frameTime = Game().GetFrameTime();
  // A save with this frame time would be refused by a load, so it has to be refused while the old
  // slot is still there.
  Game().SetFrameTime(20000);
  expectFailure("the save would not load");

  Game().SetFrameTime(frameTime);
  // The temporary file can be written here, but it can't be renamed over a folder. The last check
  // makes sure that it is cleared away.
  folder.MakeFolder("sav\\data1.sav");
  Choose(SlotAt(1));
  EXPECT_THAT(platform.boxes, ElementsAre(HasSubstr("sav\\data1.sav"))) << "the rename fails";
  EXPECT_FALSE(fs::exists(folder.PathOf("sav\\data1.sav.tmp")));
}

TEST_F(SaveLoadTest, ADamagedSaveLeavesTheRunningGameAlone) {
  StartOnAPage();
  SaveFirstSlot();
  GoBack();
  const Bytes good = folder.Read(kFirstFile);
  const size_t miniCg = kStatus + 5024;
  // The later parts are counted back from the end of the file. Each distance is the data plus the
  // 32-byte header of the chunk after it, for instance 8224 = 8192 + 32.
  const size_t extension = good.size() - sizeof(ExtSaveBlock);
  const size_t subModes = extension - 12832;
  const size_t texts = subModes - 8224;
  // Captures by value, because the returned function runs in the loop below, long after these
  // arguments are gone.
  const auto word = [](size_t offset, int32_t value) {
    return [=](Bytes& file) { SetWord(file, offset, value); };
  };
  const auto fill = [](size_t offset, size_t count) {
    return [=](Bytes& file) { std::fill_n(file.begin() + offset, count, 'x'); };
  };
  const std::pair<const char*, std::function<void(Bytes&)>> damages[] = {
      {"empty", [](Bytes& file) { file.clear(); }},
      {"cut", [](Bytes& file) { file.pop_back(); }},
      {"tiny chunk", word(0, 4)},
      {"huge chunk", word(miniCg, -1)},
      {"chunk count", word(64, 9)},
      {"newer version", word(68, 0x7F0000)},
      {"thumbnail size", word(miniCg + 32, 0x40000000)},
      {"absent mode", word(kStatus + 80, 99)},
      {"system mode", word(kStatus + 80, kModeLoad)},
      {"script level", word(kStatus + 96, 3)},
      {"system script", word(kStatus + 100, 77)},
      {"script number", word(kStatus + 108, 77)},
      {"line count", word(kStatus + 116, 65)},
      {"print command", word(kStatus + 120, 1)},
      {"choice rows",
       [&](Bytes& file) {
         SetWord(file, kStatus + 80, kModeSelectMessage);
         SetWord(file, kStatus + 136, 1);
       }},
      {"frame time", word(kStatus + 180, 1 << 30)},
      {"position", word(kStatus + 1888, 1 << 20)},
      {"call depth", word(kStatus + 4000, 255)},
      {"return position", word(kStatus + 4008, -5)},
      {"endless name", fill(kStatus + 1792, 16)},
      {"endless voice", fill(kStatus + 1248, 64)},
      {"endless picture", fill(texts - 4128, 256)},
      {"endless text", fill(texts, 128)},
      {"sub mode", word(subModes, 1 << 30)},
      {"short extension",
       [&](Bytes& file) {
         // Unlike the plain cut above, this one also lowers the size in the chunk's header by one.
         // The file then agrees with itself, and just the size of the tables is wrong.
         file.pop_back();
         SetWord(file, extension - 32, 32 + sizeof(ExtSaveBlock) - 1);
       }},
      {"tactics tables", fill(extension, sizeof(ExtSaveBlock))},
  };

  // The running game differs from the saved one in all that a load would change.
  for (int page = 0; page < 4; ++page) Choose(kNowhere);
  Game().ResetFrameTime();
  Game().StopBgm();
  const std::string screen = DescribeScreen();
  Open('L', kModeLoad);
  const LiveState before(Game());
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    // The slot shows the good file, so that the damaged one gets as far as the load.
    folder.Write(kFirstFile, good);
    // Reads the slots again, as the case before left a damaged file in this one.
    Game().InitMode(kModeLoad);
    Bytes file = good;
    damage(file);
    folder.Write(kFirstFile, file);
    Choose(SlotAt(0));
    // Ends the whole test if a damaged file was loaded, since the cases after it need the
    // untouched game and the open load screen.
    ASSERT_EQ(Game().GetCurrentMode(), kModeLoad);
    EXPECT_THAT(std::exchange(platform.boxes, {}), ElementsAre(HasSubstr("sav\\data0.sav")));
    LiveState(Game()).ExpectEqualTo(before);
  }
  GoBack();
  // After all the failed loads the game still has to be on the page it was on before.
  EXPECT_EQ(DescribeScreen(), screen);
}

TEST_F(SaveLoadTest, OnlyWholeFilesOfAFittingVersionCanBeChosen) {
  StartOnAPage();
  SaveFirstSlot();
  GoBack();
  Bytes file = folder.Read(kFirstFile);
  folder.Write("sav\\data1.sav", ByteView(file).first(file.size() / 2));
  // Offset 68 holds the version, and 0 is no version that fits. Slot 1 is half a file, slot 2 has
  // this version and slot 3 has no file at all.
  SetWord(file, 68, 0);
  folder.Write("sav\\data2.sav", file);
  Open('L', kModeLoad);
  for (const int slot : {1, 2, 3}) Choose(SlotAt(slot));
  EXPECT_EQ(Game().GetCurrentMode(), kModeLoad);

  // A lost picture is no reason to refuse a save: the page comes back, and one message names the
  // picture.
  folder.Remove("dwq\\bg\\bg_scenery1.dwq");
  LoadInNewProcess();
  EXPECT_EQ(Game().GetCurrentMode(), kModePrintMessage);
  EXPECT_THAT(platform.boxes, ElementsAre("LOADDWQ ERROR: bg\\bg_scenery1"));
}

// Every slot, both system files, a list, a settings file, a script and the title's background are
// as large as a file could be read whole before: each is refused unread, as a damaged file of its
// kind is, so the game starts and the load screen opens at once, in little memory.
TEST_F(GameTest, FilesFarLargerThanTheirKindsCanBeAreRefusedUnread) {
  constexpr int kSlots = 12;
  constexpr int kGlobalVariable = 200;
  Start();
  PlayCommon("title");
  ClickUntilMode(kNewGameOnTitle, kModePrintMessage);
  // Stored in the system file as 5, so that the 0 found after the second start proves that the
  // swollen file was not read.
  Game().SetVar(kGlobalVariable, 5);
  Game().SaveSystemFile();
  Game().EnterSystemScreen(kModeSave, kModePrintMessage);
  ASSERT_TRUE(CSaveSlot(Game(), {}, nullptr).Save(0));
  // The game has to be closed before its files are swollen, because closing it writes the system
  // file again.
  player.reset();

  // The first slot keeps its save in front, which a reader that took the whole file would load.
  folder.Swell(kFirstFile);
  std::vector<std::string> swollen = {"sav\\sysfile.sav",        "sav\\sysfile.org",
                                      "init\\messageWindow.xtx", "spt\\bgmlist.xtx",
                                      "spt\\opening.spt",        "dwq\\bg\\bg_prelude0.dwq"};
  for (int slot = 1; slot < kSlots; ++slot) swollen.push_back(GetSavePath(slot));
  for (const std::string& name : swollen) {
    // Emptied before it is swollen, so unlike the first slot these files hold nothing of their old
    // content.
    folder.Write(name, {});
    folder.Swell(name);
  }

  Start();
  PlayCommon("title");
  // The time runs from the click to the first frame after the load screen opens, so it includes
  // the look at all the slots.
  const auto clicked = std::chrono::steady_clock::now();
  player->Click(kLoadOnTitle);
  ASSERT_TRUE(player->UntilMode(kModeLoad, 40));
  player->Frames(1);
  EXPECT_LT(std::chrono::steady_clock::now() - clicked, std::chrono::seconds(1));
  EXPECT_LT(GetPeakMemory(), kPeakMemoryLimit);

  EXPECT_EQ(Game().GetVar(kGlobalVariable), 0) << "the system file takes its defaults";
  EXPECT_THAT(std::exchange(platform.boxes, {}),
              ElementsAre("ERROR: メモリー不足にゃ", "ERROR: メモリー不足にゃ",
                          "SystemCommand LOADDWQ ERROR: bg\\bg_prelude0"));
  for (int slot = 0; slot < kSlots; ++slot) {
    CSaveSlot damaged(Game(), {}, nullptr);
    damaged.ReadSummary(slot);
    // A refused file still counts as data. The slot is shown as used but can't be chosen, which
    // differs from an empty slot.
    EXPECT_TRUE(damaged.HasData() && !damaged.IsLoadable()) << slot;
  }
  // Calls the load directly, without the screen in front of it, so the load itself has to refuse
  // the file as well.
  EXPECT_FALSE(CSaveSlot(Game(), {}, nullptr).Load(0));
  EXPECT_THAT(platform.boxes, ElementsAre(HasSubstr("LOAD ERROR: sav\\data0.sav")));
  player.reset();
  EXPECT_LT(fs::file_size(folder.PathOf("sav\\sysfile.sav")), 1u << 20) << "it is replaced";
}

}  // namespace
}  // namespace hextale
