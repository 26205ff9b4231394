// The engine's side of the story, with screens that only record what they are told.

#include <fmt/core.h>

#include <algorithm>

#include "authoring/picture_writer.h"
#include "authoring/scene_table_builder.h"
#include "authoring/script_builder.h"
#include "authoring/variable_list_builder.h"
#include "base/random.h"
#include "base/text.h"
#include "core/engine/cg_item.h"
#include "core/engine/completion.h"
#include "core/engine/mode_base.h"
#include "core/engine/story_screens.h"
#include "core/save/system_file.h"
#include "core/script/script_vm.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"
#include "media/layers/effect_layers_front.h"
#include "media/layers/effect_numbers.h"
#include "platform/keys.h"
#include "support/game_test.h"

namespace hextale {
namespace {

using Code = SystemCommandCode;
using Lines = std::vector<std::string>;

// Stands apart from the modes that StoryGame adds itself; only EnterScreenWithBackScript adds a
// screen under this number.
constexpr int kModeWithBackScript = 60;
// Red fills bits 16 to 23 of a pixel, so bossComingColorR 255 gives this value in the boss key
// test.
constexpr Pixel kRed = 0xFF0000;
constexpr Pixel kBlue = 0x0000FF;

/// Stands in for every screen.
class FakeScreen : public CModeBase, public MessageScreen, public ChoiceScreen {
 public:
  // The settings come as text, so a test can describe a back script without a settings file. They
  // have to be parsed into settings_ before ReadBackScriptSettings looks at them.
  FakeScreen(CCommonGame& game, int mode, Lines& log, std::string_view settings = "")
      : CModeBase(game, mode), log_(log) {
    settings_ = CSettingsView::Parse(settings);
    ReadBackScriptSettings();
  }

  bool HasBackScriptEnded() const { return backScriptEnded_; }

  void Init() override {}
  int Calc() override { return std::exchange(next, kNoMode); }
  // Draws the background so that the back script tests can find its colours in the frame the
  // player presents.
  void Print() override { PrintBackground(); }
  // Logs the first argument only, so a command that opens a screen in these tests has to carry at
  // least one.
  void SetArguments(ScriptArguments arguments) override { Log("arguments {}", arguments[0]); }

  // The id is logged in hex because its upper half is the script's place in project.xtx and its
  // lower half counts the messages in that script from 0. So "10001 d" is the second message of
  // "one", which is script 1. The code is dropped, and full page and window messages would log
  // alike.
  void StartMessage(Code, int32_t id, std::string_view text) override { Log("{:x} {}", id, text); }
  void StartWait(int frames) override { Log("wait {}", frames); }
  void StartTransition(int pattern, int frames) override { Log("fade {} {}", pattern, frames); }
  void SetWindowVisible(bool) override {}
  void PrepareExitScreen() override { Log("exit"); }

  void AddBacklogHeader() override { Log("header"); }
  void SetChoiceText(int row, std::string_view text) override { Log("row {} {}", row, text); }
  void SetRowCounts(int rows, int choices) override { Log("rows {} + {}", rows, choices); }
  void SetTimeLimit(int limit, int choice) override { Log("limit {} then {}", limit, choice); }
  void HideWindowOnReturn() override {}

  int next = kNoMode;

 private:
  template <typename... Args>
  void Log(fmt::format_string<Args...> format, Args&&... args) {
    log_.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  // One list, owned by the fixture, that the screens and the game all append to. A test can
  // therefore check the order of lines that come from different receivers, such as "function 3"
  // before "command 1".
  Lines& log_;
};

// Fills the modes that a story switches to with recording screens, and logs the commands and
// functions that the engine passes on to the game.
class StoryGame : public CCommonGame {
 public:
  StoryGame(Window& window, CSystemFile& file, Lines& log)
      : CCommonGame(window, file, nullptr), log_(log) {
    for (const int mode : {kModeNothing, kModeSelectMessage, kModePrintMessage, kModePrintMovie}) {
      AddMode(std::make_unique<FakeScreen>(*this, mode, log));
    }
  }

 private:
  // The number is the command's place in command.xtx counted from 0, so selectplace arrives as
  // "command 1". A number beyond the list still gets here, as "command 7" shows.
  void GameCommand(int number, ScriptArguments) override {
    log_.push_back(fmt::format("command {}", number));
  }
  void GameFunction(int number, ScriptArguments) override {
    log_.push_back(fmt::format("function {}", number));
  }

  Lines& log_;
};

class Story : public GameTest {
 protected:
  // Both enums give places in the lists that the constructor writes, function.xtx and command.xtx,
  // so the order here has to follow the order there.
  enum Function { kStopF5, kSaveSystemFile, kLayer, kOwnFunction };
  enum Command { kPrintMovie, kSelectPlace };

  Story() {
    // The order sets the script numbers: sys 0, one 1, two 2, back 3. The ids in the expected
    // lines depend on it, and a new game starts with the first.
    folder.WriteText("spt\\project.xtx", "sys one two back");
    folder.WriteText("spt\\function.xtx", "stopf5 - savesystemfile - layer - own -");
    folder.WriteText("spt\\command.xtx", "printmovie - selectplace -");
    folder.Write("spt\\var.fxf", variables.Build());
    // Has to agree with the key that Boot gives to Build. The two are written differently on
    // purpose of the parser: -3 in 32 bits is 0xFFFFFFFD, and 010 means ten, not the octal eight.
    Set("scriptKeyStart 0XFFFFFFF0 scriptKeyStep -3 scriptAddStep 010");
    WritePicture(folder, "bg\\bgRed", Image::Filled(kScreenSize, kRed));
    WritePicture(folder, "bg\\bgBlue", Image::Filled(kScreenSize, kBlue));
  }

  // Adds to what was set before, so the script key from the constructor still holds after a test's
  // own call. Call it before Boot or NewGame, which start the game that is to see it.
  void Set(std::string_view settings) { folder.OverrideSettings("game", settings); }

  // Writes all four scripts anew, even the empty ones, so builders may change between two boots.
  // For the same reason a test that needs a script gone from the folder removes it after Boot, not
  // before.
  void Boot() {
    const std::pair<const char*, const ScriptBuilder*> scripts[] = {
        {"sys", &sys}, {"one", &one}, {"two", &two}, {"back", &back}};
    for (const auto& [name, script] : scripts) {
      folder.Write(ScriptPath(name), script->Build({0xFFFFFFF0, 0xFFFFFFFD, 10}));
    }
    // The old game has to be gone before the next one starts, as both would use the same folder
    // and log.
    player.reset();
    Start(GameFactory([this](Window& window, CSystemFile& file) {
      return std::make_unique<StoryGame>(window, file, log);
    }));
  }

  /// Starts a new game and gives what the screens are told in its first frame.
  Lines NewGame() {
    Boot();
    Game().StartNewGame();
    return Resume();
  }

  // A story stops at a message, and the fake screens never set it going again, so this does it by
  // hand and plays one frame. Taking the log empties it, which means each call gives only what was
  // told since the last one.
  Lines Resume() {
    Game().SetScriptRunning(true);
    player->Frames(1);
    return std::exchange(log, {});
  }

  // Leaves the running flag alone, unlike Resume, so whatever story comes out was set going by the
  // key itself.
  Lines Press(int key) {
    player->Key(key);
    return std::exchange(log, {});
  }

  // Adds, selects and then initialises the screen. InitMode already runs the back script up to its
  // first wait, so variable 100 has been counted up once before any frame is played.
  FakeScreen& EnterScreenWithBackScript(const std::string& settings) {
    Game().AddMode(std::make_unique<FakeScreen>(Game(), kModeWithBackScript, log,
                                                "backScriptFlag 1 " + settings));
    Game().SetCurrentMode(kModeWithBackScript);
    Game().InitMode(kModeWithBackScript);
    return *Game().GetModeAs<FakeScreen>(kModeWithBackScript);
  }

  int Read(std::string_view name) { return Game().GetSystemVar(variables.Add(name).GetNumber()); }
  void Write(std::string_view name, int value) {
    Game().SetVar(variables.Add(name).GetNumber(), value);
  }
  // Looks at the top left pixel alone. Picture 0 is the screen that a transition leaves and
  // picture 1 the one it leads to.
  Pixel Captured(int which) { return Game().GetCapturePicture(which).GetPixels()[0]; }

  VariableListBuilder variables;
  // Lies at the start of the range that a new game clears, so scripts can count on it being 0 in
  // every NewGame.
  const ScriptVar x{100};
  ScriptBuilder sys, one, two, back;
  Lines log;
};

// A call goes one level down, while a jump stays on its level: "two" runs on level 2 and so does
// "back" after it. When "back" ends, the story returns to "one", the caller of the script that was
// replaced.
TEST_F(Story, PlaysThroughTwoLevelsOfSubScriptsToTheTitle) {
  sys.CallScript("one").Set(ScriptVar(250), 7).EndGame();
  one.FullPage("a").CallScript("two").FullPage("d").EndSubScript();
  two.FullPage("b").JumpToScript("back");
  back.Wait(0).FullPage("c").EndSubScript();
  EXPECT_EQ(NewGame(), Lines{"10000 a"});
  EXPECT_EQ(Game().GetCurrentMode(), kModePrintMessage);
  // Three frames without a word: while a message is up the story stands still, and the next line
  // comes only with Resume.
  player->Frames(3);
  EXPECT_EQ(Resume(), Lines{"20000 b"});
  // A wait of 0 is told to the screen but does not end the frame, so the message after it comes in
  // the same one.
  EXPECT_EQ(Resume(), (Lines{"wait 0", "30000 c"}));
  EXPECT_EQ(Game().GetScriptLevel(), 2);
  EXPECT_EQ(Resume(), Lines{"10001 d"});
  Resume();
  EXPECT_EQ(Game().GetCurrentMode(), kModeTitle);
  EXPECT_FALSE(Game().IsScriptRunning());
  EXPECT_EQ(platform.boxes, Lines{});

  CSystemFile onDisk({});
  onDisk.Load(false);
  // The global variables begin at number 200, so variable 250 is entry 50. It is read through a
  // separate object to show that the value reached the disk, and the Boot below shows that a new
  // game object picks it up.
  EXPECT_EQ(onDisk.GetGlobalVariables()[50], 7);
  Boot();
  EXPECT_EQ(Game().GetVar(250), 7);
}

// Level 2 is the deepest. The call from "two" brings up a box and puts "back" in its place, so the
// end of "back" leads to "one" and "never" is not reached. EndScript then begins the system script
// again.
TEST_F(Story, AThirdCallReplacesTheSecondAndEndOfScriptStartsOver) {
  sys.FullPage("start").CallScript("one");
  one.CallScript("two").FullPage("returned").EndScript();
  two.CallScript("back").FullPage("never");
  back.EndSubScript();
  NewGame();
  EXPECT_EQ(Resume(), Lines{"10000 returned"});
  EXPECT_EQ(platform.boxes, Lines{"これ以上、下のスクリプトはよべません: spt\\back.spt"});
  EXPECT_EQ(Resume(), Lines{"0 start"});
}

TEST_F(Story, AScriptThatCannotGoOnStopsEvenInASkipRun) {
  // A missing script leaves its level with the script that it held: "one" on level 1, and the
  // system script itself on level 0, which then comes round to the same jump. That one can go on,
  // for ever, and the skip run with it, a frame at a time.
  const struct {
    ScriptBuilder::Body ending;
    Lines told;
    bool goesOn = false;
  } cases[] = {{[] {}, {}},
               {[&] { sys.EndSubScript(); }, {}},
               {[&] { sys.Control(ScriptControlCode::kReturn); }, {}},
               {[&] { sys.CallScript("missing").FullPage("then"); }, {"10000 a", "0 then"}},
               {[&] { sys.JumpToScript("missing").FullPage("never"); }, {"10000 a"}, true}};
  one.FullPage("a").EndSubScript();
  for (const auto& [ending, told, goesOn] : cases) {
    // The builders append, so sys is emptied for every case, and its call of "one" goes in before
    // the ending.
    sys = {};
    sys.CallScript("one");
    ending();
    NewGame();
    EXPECT_EQ(Press(kKeyF5), told);
    EXPECT_EQ(Game().IsScriptRunning(), goesOn);
    EXPECT_EQ(Game().IsSkipRun(), goesOn);
    EXPECT_EQ(Game().GetScriptLevel(), 0);
    EXPECT_EQ(Game().GetScriptNumber(), 0);
  }
}

// In the first way "one" has ended, but level 1 still holds it, so the failed call plays it again.
// In the second "one" fails its own jump at x = 1, restarts, and passes the condition at x = 2.
// Both tell "a" twice and then return to sys.
TEST_F(Story, AMissingSubScriptRunsWhatItsLevelHeldFromTheStart) {
  const ScriptBuilder::Body ways[] = {
      [&] {
        sys.CallScript("one").CallScript("missing").FullPage("after");
        one.FullPage("a").EndSubScript();
      },
      [&] {
        sys.CallScript("one").FullPage("after");
        one.FullPage("a").Add(x, 1).If(x < 2, [&] { one.JumpToScript("missing"); });
        one.EndSubScript();
      }};
  Lines debugLines;
  platform.onDebugLine = [&](const std::string& line) { debugLines.push_back(line); };
  const std::string error = "Script File not found:spt\\missing.spt";
  for (const auto& way : ways) {
    sys = one = {};
    way();
    debugLines.clear();
    EXPECT_EQ(NewGame(), Lines{"10000 a"});
    EXPECT_EQ(Resume(), Lines{"10000 a"});
    EXPECT_EQ(Game().GetScriptLevel(), 1);
    // The error is kept by the level's own script machine, although that machine has since run the
    // script it held before.
    EXPECT_EQ(Game().GetCurrentScriptVM().GetErrors().GetRecent(), error);
    EXPECT_NE(std::ranges::find(debugLines, error), debugLines.end());
    EXPECT_EQ(Resume(), Lines{"0 after"});
  }
}

// Level 1 is empty here, so there is nothing to fall back on. The story stops with level 1
// current, and because sys is not run again x stays at 1 however often Resume tries.
TEST_F(Story, ALevelThatNeverHeldAScriptStopsTheStoryForTheFrame) {
  sys.Add(x, 1).CallScript("missing").FullPage("never");
  EXPECT_EQ(NewGame(), Lines{});
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_FALSE(Game().IsScriptRunning());
    EXPECT_EQ(Game().GetScriptLevel(), 1);
    EXPECT_EQ(Game().GetVar(100), 1);
    EXPECT_EQ(Resume(), Lines{});
  }
}

TEST_F(Story, AScriptThatRetriesAMissingScriptGoesOnInTheNextFrame) {
  // Each level keeps its script and runs it again from the start, which counts the tries. The
  // second failure in a frame ends that frame, and the next one goes on from there.
  const ScriptVar tries(700), after(701);
  const auto counting = [&](ScriptBuilder& script) {
    // The first run makes tries 1 and fails, the restart makes it 2 and fails again, and the frame
    // ends. The run in the next frame makes it 3 and gets past the jump.
    script.Add(tries, 1).If(tries < 3, [&] { script.JumpToScript("missing"); });
    script.Set(after, 7).FullPage("counted");
  };
  for (int level = 0; level < 3; ++level) {
    sys = one = two = {};
    ScriptBuilder* const scripts[] = {&sys, &one, &two};
    for (int caller = 0; caller < level; ++caller) {
      scripts[caller]->CallScript(caller == 0 ? "one" : "two");
    }
    counting(*scripts[level]);
    EXPECT_EQ(NewGame(), Lines{}) << level;
    EXPECT_EQ(Game().GetVar(tries.GetNumber()), 2);
    EXPECT_TRUE(Game().IsScriptRunning());
    // Plays the frame without Resume, to show that the story was left running and needs no one to
    // start it.
    player->Frames(1);
    // Level and script number agree in this test, since sys, one and two are scripts 0, 1 and 2
    // and run on those levels; hence level << 16 is the id of each script's first message.
    EXPECT_EQ(std::exchange(log, {}), Lines{fmt::format("{:x} counted", level << 16)});
    EXPECT_EQ(Game().GetVar(tries.GetNumber()), 3);
    EXPECT_EQ(Game().GetVar(after.GetNumber()), 7);
    EXPECT_EQ(Game().GetScriptLevel(), level);
  }
}

TEST_F(Story, AFailedJumpInAnotherScriptAtTheSamePlaceIsTriedAfresh) {
  // "two" begins as "one" does, so its failing jump stands where the one in "one" stood.
  sys.CallScript("one");
  // x becomes 1 and the jump fails, then 2 and "two" begins, then 3 and its own jump fails, then 4
  // and "b" is shown. That is two failures in one frame, but in different scripts, so the frame
  // goes on.
  one.Add(x, 1).If(x < 2, [&] { one.JumpToScript("missing"); }).JumpToScript("two");
  two.Add(x, 1).If(x < 4, [&] { two.JumpToScript("missing"); }).FullPage("b");
  EXPECT_EQ(NewGame(), Lines{"20000 b"});
  EXPECT_EQ(Game().GetVar(100), 4);
}

TEST_F(Story, ANewGameClearsOnlyTheStorysVariables) {
  Boot();
  for (int i = -1; i <= 1000; ++i) Game().SetVar(i, 5);
  Game().SetLayerOffMask(3);
  Game().SetSceneReplay(true);
  // Variable 301 is given its 9 after the clearing, as its neighbour 300 ends at 0.
  Game().StartNewGame(false, 301, 9);
  // A new game clears 100 to 199 and 300 to 999 and keeps 0 to 99 and 200 to 299. Variable 1000 is
  // out of range and reads as 0 in spite of the 5 written to it. A number with bit 0x8000 set
  // reads as its own low fifteen bits, so -1 gives 32767.
  const std::pair<int, int> expected[] = {{99, 5},   {100, 0},    {199, 0},   {200, 5},
                                          {299, 5},  {300, 0},    {301, 9},   {999, 0},
                                          {1000, 0}, {0x8005, 5}, {-1, 32767}};
  for (const auto& [number, value] : expected) EXPECT_EQ(Game().GetVar(number), value) << number;
  EXPECT_EQ(Game().GetLayerOffMask(), 0);
  EXPECT_FALSE(Game().IsSceneReplay());
}

TEST_F(Story, SystemVariablesKnowTheCalendarTheMouseAndTheDice) {
  Boot();
  EXPECT_EQ(Read("date"), 101);
  // Days of the week count from Sunday as 0, and 1 January 2000 was a Saturday.
  EXPECT_EQ(Read("week"), 6);
  const struct {
    int year, date, week, holiday;
  } days[] = {{2007, 123, 2, 0}, {2007, 101, 1, 1}, {2007, 1223, 0, 1}, {2007, 602, 6, 1},
              {2024, 229, 4, 0}, {1900, 301, 4, 0}, {2008, 1103, 1, 1}};
  for (const auto& day : days) {
    Write("year", day.year);
    Write("date", day.date);
    EXPECT_EQ(Read("week"), day.week) << day.date;
    EXPECT_EQ(Read("holiday"), day.holiday) << day.date;
  }

  player->Press({12, 34}, kRightButton);
  // The script's names count from 1 and the game's check types from 0, so type 4 is read as
  // expcheck5.
  Game().SetConfig(GetExtraCheckType(4), 8);
  const std::pair<const char*, int> values[] = {
      {"mousex", 12},         {"mousey", 34},
      {"trig1", 0},           {"trig2", 1},
      {"direct3d", 2},        {"expcheck5", 8},
      {"mode", kModeNothing}, {"systemmonth", GetClock().GetLocalTime().month}};
  for (const auto& [name, value] : values) EXPECT_EQ(Read(name), value) << name;

  // Without the redraws, the lowest quarter would come up three times in ten.
  int low = 0;
  for (int i = 0; i < 8000; ++i) {
    const int value = Read("rnd");
    ASSERT_TRUE(value >= 0 && value <= 9999);
    low += value < 2500;
  }
  // An even draw gives 2000 with a standard deviation of about 39, so the margin rarely fails by
  // chance. A share of three in ten would give about 2400, well outside it.
  EXPECT_NEAR(low, 2000, 150);
}

TEST_F(Story, WithoutAYearTheWeekIsThatOfTheYear2000) {
  Boot();
  std::vector<int> expected;
  for (int month = 1; month <= 12; ++month)
    expected.push_back(Game().GetDayOfWeek(month * 100 + 9));
  // Boot writes the scripts but not the variable list, so the empty list is still there when the
  // second game starts.
  folder.Write("spt\\var.fxf", {});
  Boot();
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(Game().GetDayOfWeek(month * 100 + 9), expected[month - 1]);
  }
  EXPECT_EQ(Game().GetDayOfWeek(1301), 0);
  EXPECT_EQ(Game().GetGameDate(), 0);
}

TEST_F(Story, AChoiceGoesToItsScreenAndComesBackAsACase) {
  // The question takes row 0 and the options follow. When the time runs out the choice is 3, one
  // past the two options, so a script can tell a timeout from an answer.
  sys.Choose({.question = {"Well?"},
              .options = {{"a"}, {"b", [&] { sys.FullPage("chose b"); }}},
              .timeLimit = 900});
  EXPECT_EQ(NewGame(), (Lines{"header", "row 0 Well?", "row 1 a", "row 2 b", "rows 1 + 2",
                              "limit 900 then 3"}));
  EXPECT_EQ(Game().GetCurrentMode(), kModeSelectMessage);
  // Cases count from 1 in the order of the options, so 2 runs the body of "b".
  Game().JumpToCase(2);
  EXPECT_EQ(Resume(), Lines{"0 chose b"});
}

TEST_F(Story, CommandsOpenTheirScreensAndTheRestGoesToTheGame) {
  Set("printmovieIsDefault 1 selectplaceIsDefault 1");
  // Layer 3 is turned off and then, by the call with one argument, on again, which leaves only the
  // bit of layer 4. The calls without arguments and for layer 99 change nothing.
  sys.Function(kLayer, {3, 0}).Function(kLayer, {4, 0}).Function(kLayer, {3});
  sys.Function(kLayer).Function(kLayer, {99, 0}).Function(kOwnFunction);
  sys.Command(kSelectPlace).Command(kPrintMovie, {x + 4});
  // Command 1 goes to the game and ends the frame, although selectplaceIsDefault is set, while
  // printmovie opens its screen in the next.
  EXPECT_EQ(NewGame(), (Lines{"function 3", "command 1"}));
  EXPECT_EQ(Game().GetLayerOffMask(), 1 << 4);
  EXPECT_EQ(Resume(), Lines{"arguments 4"});
  EXPECT_EQ(Game().GetCurrentMode(), kModePrintMovie);
}

TEST_F(Story, F4RunsToTheFirstUnreadMessageAndF5ToWhateverEndsIt) {
  sys.FullPage("a").FullPage("b").Wait(9).FullPage("c").FullPage("d").ShowPicture(0, "bgRed");
  sys.Transition(1, 9, {}).FullPage("e").Function(kStopF5).FullPage("f").FullPage("g");
  sys.Command(7).FullPage("h").Choose({});
  NewGame();
  // Marks "b" as read, so F4 runs over it and over the wait and halts at "c", the first unread
  // message. "c" itself counts as read only once the story has moved on from it.
  Game().SetMessageRead(1);
  EXPECT_EQ(Press(kKeyF4), (Lines{"1 b", "wait 9", "2 c"}));
  EXPECT_FALSE(Game().IsMessageRead(2));
  // The stop function comes before "f", yet "f" is still shown: the run ends at the message that
  // follows the function. The transition passes without a "fade" line.
  EXPECT_EQ(Press(kKeyF5), (Lines{"3 d", "4 e", "5 f"}));
  EXPECT_TRUE(Game().IsMessageRead(2) && Game().IsMessageRead(4));
  EXPECT_FALSE(Game().GetLayerPicture(0).IsValid());
  EXPECT_EQ(Press(kKeyF5), (Lines{"6 g", "command 7"}));
  Game().SetSceneReplay(true);
  EXPECT_EQ(Press(kKeyF5), Lines{});
  Game().SetSceneReplay(false);
  // Only the first line is compared, because the choice that ends the run adds lines of its own.
  EXPECT_EQ(Press(kKeyF5).front(), "7 h");
  EXPECT_FALSE(Game().IsSkipRun());
  EXPECT_EQ(Press(kKeyF5), Lines{}) << "the choice screen is current";
}

TEST_F(Story, SettingsSayWhetherASkipRunLeavesMarks) {
  sys.FullPage("a").FullPage("b").MarkCg(1, 2).Scene({});
  Set("mustSetMessageFlag 0 mustSetCGFlag 0 mustSetFilmFlag 0");
  // The pass without marks has to come first, since what the system file keeps carries over into
  // the next boot. The settings changed at the end of the loop take effect with the next NewGame.
  for (const bool marks : {false, true}) {
    NewGame();
    Press(kKeyF5);
    EXPECT_EQ(Game().IsMessageRead(1), marks);
    // Scripts count groups and pictures from 1 and the game from 0, so MarkCg(1, 2) is looked up
    // as (0, 1).
    EXPECT_EQ(Game().IsCgSeen(0, 1), marks);
    EXPECT_EQ(Game().GetSystemFile().GetFilmFlag(0, 0), marks);
    Set("mustSetMessageFlag 1 mustSetCGFlag 1 mustSetFilmFlag 1");
  }
}

TEST_F(Story, TheMessageNumberCommandsDecideOnTheWindow) {
  Boot();
  const auto send = [&](Code code, std::vector<int32_t> operands) {
    Game().SystemCommand(code, operands, "");
    return Game().IsMessageWindowShown();
  };
  // The rows run one after the other on the same game, without a reset in between. Each gives the
  // window's state right after the number command and again after the command that follows it.
  const struct {
    Code code;
    std::vector<int32_t> operands;
    bool shownAtOnce;
    Code message;
    bool shownThen;
  } steps[] = {{Code::kSetMessageNumber, {1}, false, Code::kWindowMessage, true},
               {Code::kSetMessageNumber, {1, 1}, true, Code::kWindowMessage, false},
               {Code::kSetMessageNumber, {1, 2}, false, Code::kFullMessage, true},
               {Code::kSetMessageNumber, {1, 5}, true, Code::kContinueMessage, false},
               {Code::kSetMessageNumberEx, {1, 0}, true, Code::kFullMessage, false},
               {Code::kSetMessageNumberEx, {1, 3, 2}, true, Code::kWait, true},
               {Code::kSetMessageNumberEx, {1, 3, 1}, false, Code::kFullMessage, true},
               {Code::kSetMessageNumberEx, {1}, false, Code::kShowMessageWindow, true}};
  for (const auto& step : steps) {
    EXPECT_EQ(send(step.code, step.operands), step.shownAtOnce) << &step - steps;
    EXPECT_EQ(send(step.message, {1}), step.shownThen) << &step - steps;
  }
}

TEST_F(Story, ScriptsOverrideThePlayersOptionsUntilTheGameIsReset) {
  // A mask of 0 leaves the 6 in place and a frame time of -1 leaves the 20. To undo them, the
  // script sends -1 for the mask and 0 for the frame time, which brings back the 50 from the
  // settings.
  sys.System(Code::kSetConfigMask, {6}).System(Code::kSetConfigMask, {0});
  sys.System(Code::kSetFrameTime, {20}).System(Code::kSetFrameTime, {-1});
  sys.System(Code::kSetAutoMode, {1}).System(Code::kSetMessageSpeed, {3});
  sys.System(Code::kSetKeyLock, {1}).System(Code::kSetClickLock, {-1}).Wait(1);
  sys.System(Code::kSetConfigMask, {-1}).System(Code::kSetFrameTime, {0});
  sys.System(Code::kSetAutoMode, {2}).Wait(1);
  const auto options = [&] {
    return fmt::format("{} {} {} {} {} {}", Game().GetConfigMask(), Game().GetFrameTime(),
                       Game().GetConfig(kConfigAutoMode), Game().GetForcedMessageSpeed(),
                       Game().GetKeyLock(), Game().GetAutoLock());
  };
  Set("frameTime 50");
  NewGame();
  EXPECT_EQ(options(), "6 20 1 3 true false");
  Resume();
  EXPECT_EQ(options(), "0 50 0 3 true false");
  Game().ResetToStart();
  // The script never took back its message speed and key lock; the reset does.
  EXPECT_EQ(options(), "0 50 0 0 false false");
}

TEST_F(Story, ATransitionGoesFromTheScreenToTheChangedLayers) {
  const Rect place{10, 20, 800, 600};
  sys.Transition(4, 12, [&] { sys.ShowPicture(0, "BGRed").ShowPicture(2, "bgBlue", place); });
  sys.LoadPicture(16, "bgRed").System(Code::kSetLayerRects, {2, 1}).System(Code::kStartEffect, {2});
  sys.StartEffect(0, kNoEffect).LoadPicture(1, "Evnone").Wait(1);
  EXPECT_EQ(NewGame(), Lines{"fade 4 12"});
  // Picture 0 is still black, taken before the layers changed. Picture 1 has red in the corner and
  // blue from x 10, y 20 on, where layer 2 lies over layer 0.
  EXPECT_EQ(Captured(0), 0u);
  EXPECT_EQ(Captured(1), kRed);
  EXPECT_EQ(Game().GetCapturePicture(1).GetRow(20)[10], kBlue);
  Resume();
  EXPECT_FALSE(Game().GetEffectLayers().GetLayerRecord(0).active);
  EXPECT_EQ(Game().GetEffectLayers().GetLayerRecord(2).dest, place);
  EXPECT_EQ(platform.boxes, Lines{"SystemCommand LOADDWQ ERROR: ev\\Evnone"});
}

TEST_F(Story, ABackScriptAnimatesAScreenAndLoops) {
  back.Add(x, 1).MarkCg(1, 1).ShowPicture(0, "bgRed").Wait(2);
  back.Transition(1, 3, [&] { back.ShowPicture(0, "bgBlue"); }).Wait(1).EndSubScript();
  Boot();
  // Turns layer 0 off for the story. The red that is presented below shows that the mask does not
  // reach the back script's layers.
  Game().SetLayerOffMask(1);
  FakeScreen& screen = EnterScreenWithBackScript("backScriptName back");
  EXPECT_EQ(Game().GetVar(100), 1);
  player->Frames(1);
  EXPECT_EQ(player->GetPresented()[0], kRed);
  ASSERT_TRUE(player->Until([&] { return player->GetPresented()[0] == kBlue; }, 9));
  EXPECT_EQ(Captured(0), kRed);
  EXPECT_EQ(Captured(1), kBlue);
  ASSERT_TRUE(player->Until([&] { return Game().GetVar(100) == 2; }, 4));
  // One round takes 2 + 3 + 1 = 6 frames. The count stays at 2 for five more frames and reaches 3
  // with the sixth.
  player->Frames(2 + 3 + 1 - 1);
  EXPECT_EQ(Game().GetVar(100), 2);
  player->Frames(1);
  EXPECT_EQ(Game().GetVar(100), 3);
  // The back script keeps to itself: its MarkCg marks nothing, and its waits and transition are
  // not told to any screen, so the log stays empty.
  EXPECT_FALSE(screen.HasBackScriptEnded() || Game().IsCgSeen(0, 0));
  EXPECT_EQ(log, Lines{});
}

TEST_F(Story, ABackScriptEndsOrFailsToLoadQuietly) {
  back.Add(x, 1).Wait(1).EndSubScript();
  Boot();
  FakeScreen& screen = EnterScreenWithBackScript("backScriptName back backScriptLoopFlag 0");
  player->Frames(5);
  EXPECT_TRUE(screen.HasBackScriptEnded());
  EXPECT_EQ(Game().GetVar(100), 1);

  // Without its file, a screen shows the animation held before, from its start.
  folder.Remove("spt\\two.spt");
  EnterScreenWithBackScript("backScriptName two");
  EXPECT_EQ(Game().GetVar(100), 2);
  player->Frames(6);
  // Without the loop flag of 0 the script repeats, and six frames bring five more runs, from 2 to
  // 7.
  EXPECT_EQ(Game().GetVar(100), 7);
  // The script that is held is not read again.
  folder.Remove("spt\\back.spt");
  EnterScreenWithBackScript("backScriptName back");
  EXPECT_EQ(Game().GetVar(100), 8);
  EXPECT_FALSE(Game().LoadBackScript("unlisted"));
  // A listed script that cannot be read brings up no box; only the name that project.xtx does not
  // have does.
  EXPECT_EQ(platform.boxes, Lines{"LOAD BACK SCRIPT ERROR: unlisted"});
}

TEST_F(Story, ASceneIsSeenByItsRequiredPartsAndReplaysThemAll) {
  sys.CallScript("one");
  for (const char* text : {"a", "b", "c"}) one.Scene([&] { one.FullPage(text); });
  SceneTableBuilder scenes;
  // A negative part is replayed but not required, so this scene counts as seen after parts 1 and
  // 2.
  scenes.Add(0, 1, {1, -3, 2}, /*marked=*/true);
  scenes.Add(0, 1, {3, 9});
  scenes.Add(1, 1, {-9});
  folder.Write("spt\\scene.dat", scenes.Build());
  NewGame();
  Resume();
  // A part counts once it has ended. At this point "b" is still on the screen, so part 2 is open.
  EXPECT_FALSE(Game().IsSceneSeen(0, 0));
  Resume();
  // Scene (1, 0) requires nothing and therefore counts as seen without having been played.
  EXPECT_TRUE(Game().IsSceneSeen(0, 0) && Game().IsSceneSeen(1, 0) && Game().IsSceneMarked(0, 0));
  EXPECT_FALSE(Game().IsSceneSeen(0, 2));
  EXPECT_EQ(Game().GetSceneCharaPercent(0), 50);
  // Two of the three scenes are seen, and 66.7 is rounded down.
  EXPECT_EQ(Game().GetScenePercent(), 66);

  const auto replay = [&](int group, int scene) {
    Game().GetGalleryChoice() = {.sceneChara = group, .sceneNumber = scene};
    Game().SetSceneReplay(true);
    Lines told;
    if (!Game().StartSceneReplay()) return told;
    do {
      // Every frame of a replay has to tell something, as at(0) throws on an empty list. The
      // closing "exit" comes in the frame that returns to the scene gallery.
      told.push_back(Resume().at(0));
    } while (Game().GetCurrentMode() != kModeSelectScene);
    return told;
  };
  // The parts play in the order of the table, 1, 3, 2, not in that of the script.
  EXPECT_EQ(replay(0, 0), (Lines{"10000 a", "10002 c", "10001 b", "exit"}));
  EXPECT_EQ(replay(0, 1), (Lines{"10002 c", "exit"}));
  EXPECT_EQ(replay(1, 0), Lines{});
  EXPECT_EQ(platform.boxes.size(), 1u);
}

TEST_F(Story, KeepsCountOfCgsMoviesAndTitleVisits) {
  folder.WriteText("spt\\cglist01.xtx", "ev1 @[→2]ev2 ev3 ev4 ev5 ev6 ev7");
  folder.WriteText("spt\\movielist.xtx", "first - second -");
  sys.MarkCg(1, 2).MarkCg(1, 6).MarkCg(1, 7);
  NewGame();
  EXPECT_EQ(Game().GetCgListItem(0, 1).name, "ev2");
  EXPECT_EQ(Game().GetCgListItem(99, 1).name, "");
  // Three of seven pictures are seen, which is 42.8 and is rounded down.
  EXPECT_EQ(Game().GetCgCharaPercent(0), 42);
  // The seen pictures are 1, 5 and 6. Going back from 0 wraps round to 6, going on from 6 wraps to
  // 1, and pictures not yet seen are passed over.
  EXPECT_EQ(Game().SelectPrevSeenCg(), 6);
  EXPECT_EQ(Game().SelectNextSeenCg(), 1);
  EXPECT_EQ(Game().SelectNextSeenCg(), 5);
  EXPECT_EQ(Game().GetMovieFileName(2), "second");
  EXPECT_EQ(Game().GetMovieFileName(3), "");

  Game().GetSystemFile().GetData().titleVisitCount = 4;
  Game().CountTitleVisit();
  Game().CountTitleVisit();
  // The count stops at 5: two visits on top of 4 do not make 6.
  EXPECT_EQ(Game().GetTitleVisitCount(), 5);
}

TEST_F(Story, TheBossKeyCoversTheScreenAndUncoversIt) {
  Set("bossComingType 1 bossComingColorR 255");
  Boot();
  Press(kKeyPadMinus);
  EXPECT_EQ(player->GetPresented().back(), kRed);
  Press(kKeyPadMinus);
  EXPECT_EQ(player->GetPresented().back(), 0u);
}

TEST_F(Story, WithoutScriptsNothingIsReadAndNothingRuns) {
  Set("noScriptFlag 1");
  for (const char* list : {"var.fxf", "project.xtx", "command.xtx", "function.xtx"}) {
    folder.Remove(fmt::format("spt\\{}", list));
  }
  sys.FullPage("a");
  EXPECT_EQ(NewGame(), Lines{});
  EXPECT_FALSE(Game().IsScriptRunning());
}

TEST(CgItem, ReadsTheAttributesOfEachAxis) {
  const struct {
    const char* text;
    CgAxis horizontal, vertical;
    const char* name;
  } cases[] = {{"ev1", {}, {}, "ev1"},
               {"@[→2:30_5]ev001a", {1, 2, 30, 5}, {}, "ev001a"},
               {"[7:8↑3←↓_12]ev2", {0, 1, -1, -1}, {1, 3, -1, 12}, "ev2"},
               {"[→:]ev3", {1, 1, -1, -1}, {}, "ev3"},
               {"[←4ev", {0, 4, -1, -1}, {}, ""}};
  for (const auto& c : cases) {
    const std::string text = Cp932(c.text);
    const CgItem item = ParseCgItem(text);
    EXPECT_EQ(item.isVariant, text[0] == '@');
    EXPECT_TRUE(item.horizontal == c.horizontal && item.vertical == c.vertical) << c.text;
    EXPECT_EQ(item.name, c.name);
  }
}

TEST(Completion, IsZeroOnlyForNothingAndFullOnlyForEverything) {
  const std::pair<Completion, int> cases[] = {
      {{0, 0}, 0}, {{0, 9}, 0}, {{1, 200}, 1}, {{199, 200}, 99}, {{200, 200}, 100}};
  for (const auto& [count, percent] : cases) EXPECT_EQ(count.Percent(), percent);
}

}  // namespace
}  // namespace hextale
