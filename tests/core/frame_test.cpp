// The frame loop, with modes that record what is asked of them.

#include <fmt/core.h>

#include <map>

#include "core/engine/mode_base.h"
#include "core/engine/sub_mode_table.h"
#include "core/save/system_file.h"
#include "media/graphics/picture.h"
#include "media/graphics/picture_caches.h"
#include "media/graphics/screen.h"
#include "support/game_test.h"

namespace hextale {
namespace {

class Frame : public GameTest {
 protected:
  /// Logs its calls as a letter and its number, and paints the screen with its number.
  class RecordingMode : public CModeBase {
   public:
    RecordingMode(CCommonGame& game, int number, Frame& test)
        : CModeBase(game, number), test_(test) {
      // Read while the game is being created, so a test must fill modeSettings before
      // StartRecording. Modes without an entry get an empty string, and so no settings of their
      // own.
      settings_ = CSettingsView::Parse(test.modeSettings[number]);
      ReadFadeSettings();
    }

    using CModeBase::ExitMode;
    void Init() override { Log('I'); }
    void End() override { Log('E'); }
    void Print() override {
      Log('P');
      std::fill_n(GetScreenBuffer(), kScreenPixels, GetModeNumber());
    }
    int Calc() override {
      Log('C');
      // Takes the step out before running it. A step runs once, and one that opens a nested level
      // cannot be found again while it is still in progress.
      const auto step = std::exchange(test_.nextStep[GetModeNumber()], nullptr);
      return step ? step(*this) : kNoMode;
    }

   private:
    void Log(char call) { test_.log += fmt::format("{}{} ", call, GetModeNumber()); }

    Frame& test_;
  };

  class RecordingGame : public CCommonGame {
   public:
    RecordingGame(Window& window, CSystemFile& file, Frame& test)
        : CCommonGame(window, file, nullptr), test_(test) {
      for (int mode = 60; mode < 80; ++mode) {
        AddMode(std::make_unique<RecordingMode>(*this, mode, test));
      }
      SetCurrentMode(60);
    }

   private:
    void Log(const char* hook) {
      // The hooks stay out of the log unless a test asks for them, which keeps the expected
      // strings short. The flip is logged regardless, to show that a frame reached the screen.
      if (test_.logsHooks) test_.log += fmt::format("{} ", hook);
    }

    void OnFrameBegin(int) override { Log("begin"); }
    void BeforeModeCalc() override { Log("<calc"); }
    void AfterModeCalc() override { Log("calc>"); }
    void BeforeSubModeCalc() override { Log("<subcalc"); }
    void AfterSubModeCalc() override { Log("subcalc>"); }
    void BeforeModePrint() override { Log("<print"); }
    void AfterModePrint() override { Log("print>"); }
    void BeforeSubModePrint() override { Log("<subprint"); }
    void AfterSubModePrint() override { Log("subprint>"); }
    void BeforePresent() override { Log("present"); }
    void BeforeFlip() override { Log("converted"); }
    void AfterFlip() override { test_.log += "flip "; }
    void BeforeModeSwitch() override { Log("<switch"); }
    void AfterModeSwitch() override { Log("switch>"); }
    void OnFrameEnd() override { Log("end"); }

    Frame& test_;
  };

  void StartRecording() {
    Start(GameFactory([this](Window& window, CSystemFile& file) {
      return std::make_unique<RecordingGame>(window, file, *this);
    }));
  }

  /// Runs one frame in which `step` is the current mode's step; gives the frame's log.
  std::string RunFrame(std::function<int(RecordingMode&)> step = nullptr) {
    log.clear();
    // The step belongs to the mode that is current now. If the step opens a nested level, the
    // frame stops in mid-step and the log ends there.
    nextStep[Game().GetCurrentMode()] = std::move(step);
    player->Frames(1);
    return log;
  }

  std::string Leave(int to) {
    return RunFrame([to](RecordingMode& mode) { return mode.ExitMode(to); });
  }

  // Opens a nested level. With printLower 0 the levels below are not drawn, with 1 the level below
  // is drawn together with what it shows itself, and with 2 just the level directly below.
  std::string Nest(int mode, int printLower = 1) {
    return RunFrame([=, this](RecordingMode&) {
      // The call returns true once the nested level has ended, so "back" lands in the log of a
      // later frame; a refusal returns at once.
      log += Game().BeginNestedLevel(mode, printLower) ? "back " : "refused ";
      return kNoMode;
    });
  }

  std::string Unnest() {
    return RunFrame([this](RecordingMode&) {
      Game().EndNestedLevel();
      return kNoMode;
    });
  }

  std::string log;
  bool logsHooks = false;
  std::map<int, std::string> modeSettings;
  std::map<int, std::function<int(RecordingMode&)>> nextStep;
};

TEST_F(Frame, StepsThenDrawsThenPresentsThenHandsSubModesOver) {
  StartRecording();
  SubModeTable& table = Game().GetSubModeTable();
  table.AddSubMode(60, 70, kSubModeCalc | kSubModePrint);
  // The position 0 puts 71 ahead of 70, which is why P71 comes first below.
  table.AddSubMode(60, 71, kSubModePrint, 0);
  // A sub-mode that the mode already has is refused, even with other flags.
  EXPECT_FALSE(table.AddSubMode(60, 71, kSubModeCalc));
  table.AddSubMode(61, 71, kSubModePrint);
  table.AddSubMode(61, 72, kSubModeCalc);
  // Sub-mode 71 belongs to both modes, so it is neither ended nor started anew: 70 ends and 72
  // starts.
  EXPECT_EQ(Leave(61), "C60 C70 P60 P71 P70 flip E60 E70 I61 I72 ");
  EXPECT_EQ(RunFrame(), "C61 C72 P61 P71 flip ");
  // Turns stepping on for the sub-modes of 61, so that 71, so far just drawn, now gets a Calc as
  // well.
  table.SetSubModeFlags(61, 1, SubModeTable::kAll, 1);
  table.RemoveSubMode(61, 72);
  EXPECT_EQ(RunFrame(), "C61 C71 P61 P71 flip ");
}

TEST_F(Frame, TheGamesHooksSurroundTheirSteps) {
  StartRecording();
  logsHooks = true;
  Game().GetSubModeTable().AddSubMode(60, 70, kSubModeCalc | kSubModePrint);
  // The switch follows the flip, so the new mode is set up in this frame but is first stepped and
  // drawn in the next.
  EXPECT_EQ(Leave(61),
            "begin <calc C60 calc> <subcalc C70 subcalc> <print P60 print> <subprint P70 subprint> "
            "present converted flip <switch E60 E70 I61 switch> end ");
}

TEST_F(Frame, ANestedLevelPausesItsCallerInMidStep) {
  StartRecording();
  // Without a nested level, ending one does nothing and the frame runs on as usual.
  EXPECT_EQ(Unnest(), "C60 P60 flip ");
  EXPECT_EQ(Nest(61, 0), "C60 I61 ");
  Nest(62, 1);
  // Level 61 was opened with 0 and hides 60, so 62 shows 61 and nothing further down.
  EXPECT_EQ(RunFrame(), "C62 P61 P62 flip ");
  Nest(63, 2);
  EXPECT_EQ(RunFrame(), "C63 P62 P63 flip ");
  // Mode 62 is not stepped again: its paused step goes on after "back", and the rest of its frame
  // is drawn.
  EXPECT_EQ(Unnest(), "C63 E63 back P61 P62 flip ");
}

TEST_F(Frame, NestingEndsAtFifteenAndClosingUnwindsAllLevels) {
  folder.OverrideSettings("game", "modalCannotCloseFlag 0");
  StartRecording();
  for (int level = 1; level <= 15; ++level) Nest(60 + level);
  // Modes 61 to 75 fill the fifteen levels. The refused call leaves mode 75 running, and its frame
  // is drawn from mode 60 upwards.
  EXPECT_TRUE(Nest(76).starts_with("C75 refused P60 P61 "));
  log.clear();
  player->Quit();
  EXPECT_FALSE(player->IsRunning());
  player.reset();
  // The paused steps are abandoned, not resumed: no "back" is logged, nor the End of a mode. The
  // log is read after the player is gone, so that its destruction counts too.
  EXPECT_EQ(log, "");
}

TEST_F(Frame, ANestedLevelIgnoresACloseRequest) {
  StartRecording();
  Nest(61);
  player->Quit();
  Unnest();
  // The request made in the nested level is dropped, not kept for later; a new one at the lowest
  // level is needed to close.
  ASSERT_TRUE(player->IsRunning());
  player->Quit();
  EXPECT_FALSE(player->IsRunning());
}

TEST_F(Frame, ACloseDuringALongRunInANestedLevelUnwindsAllLevelsUnlessTheFlagKeepsIt) {
  for (const bool keepsOpen : {false, true}) {
    folder.OverrideSettings("game", fmt::format("modalCannotCloseFlag {}", int{keepsOpen}));
    StartRecording();
    Nest(61);
    Nest(62);
    Game().SetVar(200, 9);
    // What a script that runs for long gives its owner, after the player asked to close.
    const std::string frame = RunFrame([this](RecordingMode&) {
      player->GetWindow().Inject({WindowEvent::kClose});
      Game().OnLongRun();
      log += "went-on ";
      return kNoMode;
    });
    // When the close is accepted, OnLongRun does not return, so "went-on" is missing and the frame
    // is neither drawn nor flipped.
    EXPECT_EQ(frame, keepsOpen ? "C62 went-on P60 P61 P62 flip " : "C62 ") << keepsOpen;
    player->Frames(1);
    EXPECT_EQ(player->IsRunning(), keepsOpen);
    if (keepsOpen) {
      // The refused close has left the levels intact: they still end one by one, and from the
      // lowest the game closes normally.
      EXPECT_EQ(Unnest(), "C62 E62 back P60 P61 flip ");
      EXPECT_EQ(Game().GetNestingLevel(), 1);
      Unnest();
      player->Quit();
    }
    player.reset();
    CSystemFile onDisk({});
    ASSERT_TRUE(onDisk.Load(false));
    // Variable 200 is the first global, entry 0 of the saved ones.
    EXPECT_EQ(onDisk.GetGlobalVariables()[0], 9) << keepsOpen;
  }
}

// At logout or shutdown the process is killed soon after the system asks it to end, so a level
// that keeps the player's close out must not keep that one out too.
TEST_F(Frame, ANestedLevelThatIgnoresTheCloseButtonClosesAndSavesWhenTheSystemAsks) {
  for (const bool inLongRun : {false, true}) {
    StartRecording();
    Nest(61);
    Nest(62);
    Game().SetVar(200, 9);
    // The player's request comes first and must be ignored; the system's then has to close the
    // same game, with both levels still open.
    for (const int code : {0, kCloseBySystem}) {
      const WindowEvent close{WindowEvent::kClose, code};
      const bool closes = code == kCloseBySystem;
      // The request arrives either inside a running step, where OnLongRun notices it, or between
      // two frames.
      if (inLongRun) {
        const std::string frame = RunFrame([&, this](RecordingMode&) {
          player->GetWindow().Inject(close);
          Game().OnLongRun();
          log += "went-on ";
          return kNoMode;
        });
        EXPECT_EQ(frame, closes ? "C62 " : "C62 went-on P60 P61 P62 flip ") << code;
      } else {
        player->GetWindow().Inject(close);
      }
      player->Frames(1);
      EXPECT_EQ(player->IsRunning(), !closes) << inLongRun << code;
    }
    player.reset();
    CSystemFile onDisk({});
    ASSERT_TRUE(onDisk.Load(false));
    EXPECT_EQ(onDisk.GetGlobalVariables()[0], 9) << inLongRun;
    // Makes the second pass prove its own save and not find the one from the first.
    folder.Remove("sav\\sysfile.sav");
  }
}

TEST_F(Frame, EscapeAndF9CloseAsTheSettingsSayButNeverDuringNameInput) {
  // These flags switch a key off, so 0 lets it close the game. By default Escape does not close
  // and F9 does, except during name input.
  const struct {
    const char* settings;
    int mode, key;
    bool closes;
  } cases[] = {{"", 60, kKeyEscape, false},
               {"", 60, kKeyF9, true},
               {"", kModeNameInput, kKeyF9, false},
               {"escKeyExitOffFlag 0 f9KeyExitOffFlag 1", 60, kKeyEscape, true},
               {"escKeyExitOffFlag 0 f9KeyExitOffFlag 1", 60, kKeyF9, false}};
  for (const auto& [settings, mode, key, closes] : cases) {
    folder.OverrideSettings("game", settings);
    StartRecording();
    Game().SetCurrentMode(mode);
    player->Key(key);
    EXPECT_EQ(!player->IsRunning(), closes) << settings << " " << mode << " " << key;
  }
}

TEST_F(Frame, TheLoadMeterShowsTheLastFramesWork) {
  folder.OverrideSettings("game", "fukaPrintFlag 1");
  StartRecording();
  // Each glyph is filled with its number.
  CPicture& glyphs = GetSystemPicture("nekofont");
  glyphs.Resize({256, 16});
  // The sheet holds 16 glyphs side by side, each 16 pixels wide: column 35 gets 35 / 16 = 2.
  for (int i = 0; i < 256 * 16; ++i) glyphs.GetPixels()[i] = i % 256 / 16;
  // The first frame does the work and the second shows it. The meter sits at the bottom left, and
  // one pixel from each of its three cells gives the glyph's number: a sign, then two digits.
  const auto shownAfter = [&](int workMs) {
    RunFrame([=](RecordingMode&) {
      GetClock().Sleep(workMs);
      return kNoMode;
    });
    RunFrame();
    const Pixel* row = &player->GetPresented()[(kScreenHeight - 16) * kScreenWidth];
    return fmt::format("{} {}{}", row[0], row[16], row[32]);
  };
  // The digits run from 01 to 99: no work still shows 01, and 150 ms shows 99.
  EXPECT_EQ(shownAfter(0), "13 01");
  EXPECT_EQ(shownAfter(37), "13 37");
  RunFrame();
  RequestFullRedraw();
  RunFrame();
  EXPECT_EQ(player->GetPresented()[(kScreenHeight - 16) * kScreenWidth], 11u);
  EXPECT_EQ(shownAfter(150), "13 99");
  EXPECT_EQ(shownAfter(20), "0 20");
}

TEST_F(Frame, SlowFramesRaiseTheLagUpToItsLimit) {
  folder.OverrideSettings("game", "frameTime 50 maxSkipFrame 2");
  StartRecording();
  std::string granted;
  for (int i = 0; i < 10; ++i) {
    RunFrame([&](RecordingMode&) {
      granted += std::to_string(Game().TakeSkipFrames(0));
      GetClock().Sleep(119);
      return kNoMode;
    });
  }
  EXPECT_EQ(granted, "0111112222");  // The counter passes 500 ms in the seventh frame.
  // Each frame works for 119 ms and the next starts 1 ms later.
  EXPECT_EQ(Game().GetElapsedTime(), 120);
  // The limit is two skipped frames of 50 ms each, however late the game gets.
  EXPECT_EQ(Game().GetFrameLag(), 100);
}

TEST_F(Frame, FadesRunInPlaceOfTheStepAndAClickEndsThem) {
  modeSettings[60] =
      "exitFadeOutType -1 exitFadeOutTime 3 exitFadeOutColorB 200 "
      "exitFadeOutSpecialMode 62 exitFadeOutTypeSpecial 5 exitFadeOutTimeSpecial 0";
  modeSettings[61] = "enterFadeInType -1 enterFadeInTime 10 enterFadeInColorB 161";
  StartRecording();
  RunFrame();
  Leave(61);
  // The exit fade takes 3 frames from the painted 60 to 200, in steps of 140 / 2 = 70. The entry
  // fade goes from 161 to the new screen's 61 in 10 steps of 10, and its first frame already shows
  // 151.
  for (const int blue : {60, 130, 200, 151, 141}) {
    EXPECT_EQ(RunFrame().find('C'), std::string::npos);
    EXPECT_NEAR(player->GetPresented()[0], blue, 2);
  }
  // A click outside the screen is enough to end the fade, and the screen shows its own 61.
  player->Click({-1, -1});
  EXPECT_NEAR(player->GetPresented()[0], 61, 2);
  EXPECT_EQ(Leave(60), "C61 P61 flip E61 I60 ");
  // Mode 62 is the special target with a fade time of 0, so the switch happens in the same frame.
  EXPECT_EQ(Leave(62), "C60 P60 flip E60 I62 ");
}

TEST_F(Frame, AnExitLeavesTheExitColorForTheNextScreen) {
  // The screen that is left is painted with its number, 60.
  const std::string exits =
      "exitFadeOutType -1 exitFadeOutTime 2 exitFadeOutColorB 200 exitFadeOutSpecialMode 62 "
      "exitFadeOutColorSpecialB 100 exitFadeOutTypeSpecial 5 ";
  // With the fill flag, the special exit leaves the ordinary color 200, not its own 100, even when
  // its fade takes no time. Without the flag the old screen's 60 remains.
  const struct {
    std::string settings;
    int to;
    Pixel left;
  } cases[] = {{exits + "exitFadeOutTimeSpecial 2 fillExitScreenFlagSpecial 1", 61, 200},
               {exits + "exitFadeOutTimeSpecial 2 fillExitScreenFlagSpecial 1", 62, 200},
               {exits + "exitFadeOutTimeSpecial 0 fillExitScreenFlagSpecial 1", 62, 200},
               {exits + "exitFadeOutTimeSpecial 2", 62, 60}};
  for (const auto& [settings, to, left] : cases) {
    modeSettings[60] = settings;
    StartRecording();
    RunFrame();
    Leave(to);
    // Lets a fade finish, in at most three frames, and stops as soon as the new mode is current,
    // so that no later frame is run before the capture is checked.
    for (int i = 0; i < 3 && Game().GetCurrentMode() != to; ++i) RunFrame();
    EXPECT_EQ(Game().GetCurrentMode(), to) << settings;
    EXPECT_EQ(Game().GetCapturePicture(0).GetPixels()[0], left) << settings;
  }
}

TEST_F(Frame, InputIsSeenByExactlyOneStep) {
  StartRecording();
  const auto seen = [&](std::initializer_list<WindowEvent> events) {
    for (const WindowEvent& event : events) player->GetWindow().Inject(event);
    std::string state;
    RunFrame([&](RecordingMode&) {
      const auto& [mouse, keys] = Game().GetInputContext();
      if (mouse.IsClicked(kLeftButton)) state += "click ";
      if (mouse.IsHeld(kLeftButton)) state += "held ";
      if (mouse.GetWheel() != 0) state += fmt::format("wheel{} ", mouse.GetWheel());
      if (Game().IsKeyTriggered(27)) state += "pageup ";
      if (keys.CheckKey(kKeyCtrl, false)) state += "ctrl ";
      if (Game().IsSkipMode()) state += "skip ";
      return kNoMode;
    });
    return state;
  };
  using enum WindowEvent::Type;
  // The button went down and up before the step ran, yet the step still sees it as clicked and
  // held. Neither is left for the next step.
  EXPECT_EQ(seen({{kButtonDown}, {kButtonUp}, {kKeyDown, kKeyInsert}}), "click held pageup ");
  EXPECT_EQ(seen({}), "");
  EXPECT_EQ(seen({{kButtonDown, 5}, {kButtonDown, -1}, {kButtonUp, 3}}), "") << "no such buttons";
  EXPECT_EQ(seen({{kButtonDown}, {kKeyDown, kKeyCtrl}}), "click held ctrl skip ");
  // The 2 on the number pad acts as a wheel turn of -1. The button is still held but no longer
  // clicked.
  EXPECT_EQ(seen({{kKeyDown, kKeyPad2}}), "held wheel-1 ctrl skip ");
  EXPECT_EQ(seen({{kButtonUp}, {kKeyUp, kKeyCtrl}, {kKeyDown, kKeyEscape}}), "pageup ");
  // Shift toggles skipping, and its repeat while held must not toggle it back. The next press, in
  // the line below, turns it off.
  EXPECT_EQ(seen({{kKeyDown, kKeyShift}, {kKeyDown, kKeyShift, {}, false, true}}), "skip ");
  EXPECT_EQ(seen({{kKeyDown, kKeyShift}, {kKeyDown, kKeyEnter, {}, true}, {kWheel, 1}}), "");
  EXPECT_EQ(seen({{kWheel, 1}}), "");
  // The wheel turns sent along with Alt+Enter and in the step after it go unseen; this is the
  // first one to come through.
  EXPECT_EQ(seen({{kWheel, 1}}), "wheel1 ");
}

}  // namespace
}  // namespace hextale
