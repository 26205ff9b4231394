/*
 * Checks the way from the game's first frame to the story, through the opening screen, the logos
 * and the title with its menu. A test writes settings into the folder, starts the game and then
 * compares the current screen, its colours or some variables after an exact number of frames and
 * clicks. The tests of the title skip the logos by sending the opening screen straight there.
 * Where it matters how often a story starts, a factory passed to the start puts in a game that
 * counts its new games.
 */
#include <gtest/gtest.h>

#include "authoring/picture_writer.h"
#include "authoring/script_builder.h"
#include "game/app/tactics_game.h"
#include "media/graphics/screen.h"
#include "support/game_test.h"

namespace hextale {
namespace {

constexpr Point kNowhere{10, 10};

/// The middle of an item of the sample's title menu.
constexpr Point TitleItem(int item) { return {200, 289 + 56 * item}; }

class StartupScreens : public GameTest {
 protected:
  StartupScreens() {
    WritePicture(folder, "sys\\logo1", Image::Filled(kScreenSize, ToPixel({200, 0, 0})));
    WritePicture(folder, "sys\\other", Image::Filled(kScreenSize, ToPixel({0, 0, 200})));
  }

  Rgb Shown() { return ToRgb(player->GetPresented()[kScreenPixels / 2 + 5]); }

  // Takes one factory or none, since an empty pack turns into a plain Start(). The fade and the
  // menu's entry effect are switched off, so that the title takes clicks at once unless `settings`
  // makes it wait.
  template <typename... Factory>
  void StartAtTitle(const std::string& settings, Factory... makeGame) {
    folder.OverrideSettings("nothing", "nextMode title");
    folder.OverrideSettings("title", settings + " enterFadeInType 0 menuStartEffectTime 0");
    ASSERT_TRUE(Start(makeGame...).UntilMode(kModeTitle, 2));
  }
};

/// Counts the games that it starts.
struct CountingGame : CTacticsGame {
  using CTacticsGame::CTacticsGame;
  void OnNewGame() override { ++newGames; }
  int newGames = 0;
};

// A test that casts Game() to CountingGame has to start with this factory, as the cast is not
// checked.
std::unique_ptr<CCommonGame> MakeCountingGame(Window& window, CSystemFile& file) {
  return std::make_unique<CountingGame>(window, file);
}

TEST_F(StartupScreens, LogosFadeWithTheirOwnPicturesTimesAndColors) {
  folder.WriteText("init\\nothing.xtx", "fillColorR 1 fillColorG 2 fillColorB 3");
  folder.WriteText("init\\logo.xtx",
                   "useCustomFileFlag 1 filename2 sys\\other useCustomTimeFlag 1 keepTime2 3 "
                   "useCustomColorFlag 1 fadeOutColorR1 0 fadeOutColorG1 100 fadeOutColorB1 0 "
                   "useCustomBGColorFlag 1 fadeInBGColorFlag2 1");
  Start();
  const struct {
    int frames;
    Rgb color;
  } moments[] = {{1, {1, 2, 3}},    {5, {227, 127, 127}}, {5, {200, 0, 0}},      {20, {200, 0, 0}},
                 {5, {100, 50, 0}}, {5, {0, 0, 200}},     {18, {127, 127, 227}}, {5, kWhiteRgb}};
  // Half-way through a fade the colour lies in the middle: white and the red logo give (255 + 200)
  // / 2 = 227 and (255 + 0) / 2 = 127. The first logo leaves towards (0, 100, 0), hence (100, 50,
  // 0), and the second towards white. The mode is checked before each step, so the title may come
  // only within the last five frames.
  for (const auto& [frames, color] : moments) {
    EXPECT_NE(Game().GetCurrentMode(), kModeTitle);
    player->Frames(frames);
    EXPECT_NEAR(Shown().r, color.r, 2);
    EXPECT_NEAR(Shown().g, color.g, 2);
    EXPECT_NEAR(Shown().b, color.b, 2);
  }
  EXPECT_EQ(Game().GetCurrentMode(), kModeTitle);
}

TEST_F(StartupScreens, ALogoMayBeSkippedOnlyOnceTheTitleHasBeenSeen) {
  folder.WriteText("init\\logo.xtx", "logoNumber 1 useCustomSkipFlag 1 skipOK1 2");
  Start().Frames(2);
  player->Click(kNowhere);
  EXPECT_EQ(Game().GetCurrentMode(), kModeLogo);
  ASSERT_TRUE(player->UntilMode(kModeTitle, 40));

  // That the title was seen outlives the run, so the click that did nothing before now ends the
  // logo.
  player->Restart();
  player->Frames(2);
  player->Click(kNowhere);
  EXPECT_EQ(Game().GetCurrentMode(), kModeTitle);
}

TEST_F(StartupScreens, ShiftAndCtrlFailTheCodecCheck) {
  folder.OverrideSettings("nothing", "codecCheckFlag 1");
  Start().Frames(1);
  EXPECT_EQ(Game().GetCurrentMode(), kModeLogo);

  player->Restart();
  // The keys go to the restarted game's own input, so they are pressed after the restart and
  // before the first frame, which makes the check.
  for (const int key : {kKeyShift, kKeyCtrl}) Game().GetInputContext().keys.SetKey(key, true);
  player->Frames(1);
  EXPECT_EQ(Game().GetCurrentMode(), kModeCodecError);
}

TEST_F(StartupScreens, TheTitleRestartsByItselfAndQuitsOnRequest) {
  StartAtTitle("autoRestartTime 30");
  // Each move takes a frame and none of them puts off the restart, which comes with the 30th
  // frame.
  for (int i = 0; i < 29; ++i) player->Move({i, i});
  EXPECT_EQ(Game().GetCurrentMode(), kModeTitle);
  player->Frames(1);
  EXPECT_EQ(Game().GetCurrentMode(), kModeNothing);

  ASSERT_TRUE(player->UntilMode(kModeTitle, 2));
  player->Click(TitleItem(4));
  player->Frames(6);
  EXPECT_FALSE(player->IsRunning());
}

TEST_F(StartupScreens, TheTitleMayEndWithItsBackScript) {
  StartAtTitle(
      "backScriptFlag 1 backScriptName prelude backScriptLoopFlag 0 restartNextMode logo "
      "scriptEndIsModeEnd 1");
  // Leaving within five frames would mean that the title had not waited for its script.
  EXPECT_FALSE(player->UntilMode(kModeLogo, 5));
  EXPECT_TRUE(player->UntilMode(kModeLogo, 300));
}

TEST_F(StartupScreens, TheMenuTakesNoClickWhileItAppears) {
  StartAtTitle("menuStartWaitTime 50");
  player->Click(TitleItem(0));
  // These ten frames let the wait run out, and show that the early click is not kept for later.
  EXPECT_FALSE(player->UntilMode(kModePrintMessage, 10));
  player->Click(TitleItem(0));
  EXPECT_TRUE(player->UntilMode(kModePrintMessage, 10));
}

TEST_F(StartupScreens, UnlockedExtraButtonsStartTheStoryOrTheirOwnScreen) {
  StartAtTitle(
      "extModeNumber 1 extButtonNumber 2 extModeCheckVarName date extModeReturnVarName keepsake "
      "extButtonSpecialMode1 7 menu1button6PrintX 400 menu1button6PrintY 0 menuNextY 50");
  // The two buttons lie 50 pixels apart, as menuNextY says. The first has a special mode and opens
  // that screen; the second has none, so it starts the story and leaves its number, 2, in the
  // return variable.
  player->Click({500, 20});
  ASSERT_TRUE(player->UntilMode(kModeBackLog, 10));
  player->Frames(2);
  player->Click(kNowhere, kRightButton);
  ASSERT_EQ(Game().GetCurrentMode(), kModeTitle);

  player->Click({500, 70});
  ASSERT_TRUE(player->UntilMode(kModePrintMessage, 10));
  EXPECT_EQ(Game().GetVar(Game().GetVariableIndex("keepsake")), 2);
}

TEST_F(StartupScreens, AStoryThatStopsAtOnceStartsOnceForEachNewGame) {
  const ScriptVar work{58}, global{250};
  ScriptBuilder sys;
  // The system script keeps itself after a jump to a missing script, and counts on from its start
  // for ever, a frame at a time.
  const struct {
    ScriptBuilder::Body ending;
    int boxes;  ///< For each game.
    bool goesOn = false;
  } cases[] = {{[&] { sys.Control(ScriptControlCode::kReturn); }, 0},
               {[&] { sys.EndSubScript(); }, 0},
               {[&] { sys.CallScript("missing"); }, 0},
               {[&] { sys.JumpToScript("missing"); }, 0, true},
               {[&] { sys.CallScript("one"); }, 1}};
  folder.OverrideSettings("game", "scriptKeyStart 0 scriptKeyStep 0 scriptAddStep 0");
  // This chain goes three calls deep from the system script and brings up one message box for each
  // game, whereas a call to a missing script brings up none.
  folder.Write("spt\\one.spt", ScriptBuilder().CallScript("two").EndSubScript().Build());
  folder.Write("spt\\two.spt", ScriptBuilder().CallScript("three").EndSubScript().Build());
  folder.Write("spt\\three.spt", ScriptBuilder().EndSubScript().Build());
  for (const auto& c : cases) {
    const auto row = &c - cases;
    // The endings append to `sys` through a reference, so it is emptied first and gets its
    // counters before the ending is added.
    sys = {};
    sys.Add(work, 1).Add(global, 1);
    c.ending();
    folder.Write("spt\\sys.spt", sys.Build());
    platform.boxes.clear();
    StartAtTitle("", MakeCountingGame);
    auto& game = static_cast<CountingGame&>(Game());
    for (int click = 1; click <= 2; ++click) {
      player->Click(TitleItem(0));
      player->Frames(40);
      // Forty frames are enough for a story to stop. A counter that still changes in the next
      // twenty belongs to a script that goes on.
      const int counted[] = {game.GetVar(work.GetNumber()), game.GetVar(global.GetNumber())};
      player->Frames(20);
      EXPECT_EQ(game.GetCurrentMode(), kModeTitle) << row;
      EXPECT_EQ(game.newGames, click) << row;
      EXPECT_EQ(game.GetVar(work.GetNumber()) != counted[0], c.goesOn) << row;
      EXPECT_EQ(game.GetVar(global.GetNumber()) != counted[1], c.goesOn) << row;
      EXPECT_EQ(platform.boxes.size(), size_t(click * c.boxes)) << row;
    }
  }
}

TEST_F(StartupScreens, TheFirstScreenThatStartsTheStoryStartsItOnce) {
  folder.OverrideSettings("game", "scriptKeyStart 0 scriptKeyStep 0 scriptAddStep 0");
  folder.OverrideSettings("nothing", "startupJumpScriptFlag 1");
  folder.Write("spt\\sys.spt", ScriptBuilder().Add(ScriptVar(58), 1).EndSubScript().Build());
  // The opening screen stays current when the story is over. If it did not remember having started
  // one, it would do so again within these 20 frames and newGames would pass 1.
  Start(MakeCountingGame).Frames(20);
  EXPECT_EQ(Game().GetCurrentMode(), kModeNothing);
  EXPECT_EQ(static_cast<CountingGame&>(Game()).newGames, 1);
  EXPECT_EQ(Game().GetVar(58), 1);
}

}  // namespace
}  // namespace hextale
