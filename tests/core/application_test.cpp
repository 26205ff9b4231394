/*
 * Checks how a game starts, keeps its frame rate, counts its data files and closes. The title,
 * list name and cadence tests call their functions directly; the others change the folder or the
 * platform, call Start, and look at the message boxes, the window or the system file. Where a test
 * reads a file that the game saved, it destroys the player first, so that what the game writes
 * while ending is on disk.
 */
#include <fmt/core.h>

#include <atomic>
#include <numeric>
#include <thread>

#include "authoring/script_builder.h"
#include "core/app/frame_cadence.h"
#include "core/app/startup_checks.h"
#include "core/engine/cg_list_name.h"
#include "core/save/system_file.h"
#include "support/game_test.h"

namespace hextale {
namespace {

using Application = GameTest;
using Boxes = std::vector<std::string>;

class SpinningScript : public GameTest {
 protected:
  static constexpr int kGlobal = 250;

  /// Starts a game whose system script sets a global variable and then jumps to itself for ever.
  /// Once the game thread spins in it, another thread sends `events`. Gives whether they closed the
  /// game; when they did not, a close request does.
  bool EventsCloseTheSpinningGame(std::string_view settings, std::vector<WindowEvent> events) {
    // Each case starts from the sample's settings, not from those of the case before.
    if (sampleGameSettings_.empty()) sampleGameSettings_ = folder.Read("init\\game.xtx");
    folder.Write("init\\game.xtx", sampleGameSettings_);
    folder.OverrideSettings(
        "game", fmt::format("scriptKeyStart 0 scriptKeyStep 0 scriptAddStep 0 {}", settings));
    folder.OverrideSettings("nothing", "startupJumpScriptFlag 1");
    // The variable is set once, before the loop, so finding 7 in the saved file later shows that
    // the script ran and that its globals were kept.
    folder.Write("spt\\sys.spt",
                 ScriptBuilder().Set(ScriptVar(kGlobal), 7).Label("spin").Jump("spin").Build());
    Start();
    HeadlessWindow& window = player->GetWindow();
    // Both threads use this flag while they run, so it is atomic. The plain bool below is written
    // by the sender alone and read here after the join.
    std::atomic<bool> ended = false;
    bool ignored = false;
    std::thread sender([&] {
      while (window.GetPendingChecks() == 0) std::this_thread::yield();
      // Taken before the events go out, so that checks made earlier do not count towards the 100
      // that show the game went on.
      const int checked = window.GetPendingChecks();
      for (const WindowEvent& event : events) window.Inject(event);
      // A game that closes asks once more at most; one that goes on asks again and again.
      while (!ended && !ignored) {
        ignored = window.GetPendingChecks() > checked + 100;
        std::this_thread::yield();
      }
      // Ends the spinning, without which the call to Frames below would not come back.
      if (ignored) window.PostClose();
    });
    player->Frames(2);
    // Must come before the join: when the events did close the game, no more checks follow, and
    // this flag is what lets the sender leave its loop.
    ended = true;
    sender.join();
    return !ignored;
  }

 private:
  Bytes sampleGameSettings_;
};

TEST(WindowTitle, ShowsAsMuchOfTheVersionAsTheSettingsAsk) {
  // The first number shown is highVersion + 1, and the others follow the point without padding: 1,
  // 2 and 10 give 2.210, while a lowVersion of 3 alone gives 1.03.
  const struct {
    std::string mainControl, game, title;
  } cases[] = {{"", "", "T"},
               {"", "lowVersion 3", "T v1.03"},
               {"", "highVersion 1 middleVersion 2 lowVersion 10", "T v2.210"},
               {"addVersionToWindowTitleFlag 0", "lowVersion 3", "T"},
               {"addVersionToWindowTitleFlag 2 lowVersionNotPrintFlag 1", "", "T v1.0"},
               {"middleVersionNotPrintFlag 1 lowVersionNotPrintFlag 1", "lowVersion 3", "T v1"}};
  for (const auto& [mainControl, game, title] : cases) {
    const auto settings =
        CSettingsView::Parse("windowTitle T versionTitleMessage v " + mainControl);
    EXPECT_EQ(GetWindowTitle(settings, CSettingsView::Parse(game)), title);
  }
}

TEST(CgListFileName, GoesOnWithLetters) {
  EXPECT_EQ(GetCgListFileName(7), "spt\\cglist07.xtx");
  EXPECT_EQ(GetCgListFileName(100), "spt\\cglistA0.xtx");
  // From 100 on, a letter stands for the tens: 255 - 100 = 155, so 15 letters after A is P, and 5
  // remains.
  EXPECT_EQ(GetCgListFileName(255), "spt\\cglistP5.xtx");
}

TEST(FrameCadence, KeepsItsGridUntilAFrameIsLate) {
  FrameCadence cadence(1000, 50);
  const auto run = [&](int cost, int period) {
    const int64_t start = cadence.GetDueTime();
    cadence.BeginFrame(start);
    cadence.EndFrame(start + cost, period);
    return start;
  };
  // Frames start 5 ms before the grid's points, here 1050 and 1100. The second frame ends at 1095
  // + 120 = 1215, past the point at 1150, so the next one starts 1 ms later and the grid counts
  // from there: 1216 + 50 - 5 = 1261, then 1261 + 20 = 1281.
  EXPECT_EQ(run(10, 50), 1045);
  EXPECT_EQ(run(120, 50), 1095);
  EXPECT_EQ(run(10, 50), 1216);
  EXPECT_EQ(run(10, 20), 1261);
  EXPECT_EQ(run(0, 20), 1281);
}

TEST_F(Application, AFailedCheckIsReportedAndEndsTheProgramUnlessThePlayerGoesOn) {
  platform.desktop.bitsPerPixel = 8;
  EXPECT_FALSE(Start().IsRunning());
  EXPECT_EQ(platform.boxes, Boxes{"Error: 16bitカラー以上に設定してください"});

  platform.boxes.clear();
  // No is the answer that lets the game go on, possible here because the abort flag is 0.
  platform.answersYes = false;
  platform.desktop = {{640, 480}, 32, true};
  folder.OverrideSettings("mainControl",
                          "windowSizeErrorMustAbortFlag 0 windowSizeErrorMessage %s%n%dx%d%d");
  EXPECT_TRUE(Start().IsRunning());
  // The first two %d take the width and height; other directives, and a third %d, stay as plain
  // text.
  EXPECT_EQ(platform.boxes, Boxes{"Error: %s%n800x600%d"});
}

TEST_F(Application, ASecondInstanceWritesNothing) {
  folder.Remove("sav\\sysfile.org");
  platform.hasOtherInstance = true;
  EXPECT_FALSE(Start().IsRunning());
  player.reset();
  EXPECT_EQ(platform.boxes, Boxes{"Error: 二重起動はできません"});
  EXPECT_TRUE(folder.Read("sav\\sysfile.sav").empty());
}

TEST_F(Application, FindsItsWindowAgainButKeepsItOnTheDesktop) {
  Start().GetWindow().Inject({WindowEvent::kMoved, 0, {1500, 70}});
  player->Key(kKeyF12);
  player->GetWindow().Inject({WindowEvent::kMoved, 0, {0, 0}});
  player->GetWindow().Inject({.type = WindowEvent::kKeyDown, .code = kKeyF12, .repeat = true});
  player->Quit();
  player->Restart();
  // At x = 1500 a window 800 wide would end at 2300, so it is moved back to 1920 - 800 = 1120. The
  // move to 0, 0 came in full screen and is not remembered, and the repeated F12 did not switch
  // back.
  EXPECT_EQ(player->GetWindow().GetSetup().position, (Point{1920 - 800, 70}));
  EXPECT_TRUE(player->GetWindow().GetSetup().fullScreen);
}

TEST_F(Application, CountsTheCgListsUpToTheFirstMissingOne) {
  const auto upTo = [](int last) {
    std::vector<int> numbers(last);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
  };
  // Count and rows differ in the first case alone: without lists the count is 0, yet the table has
  // 20 rows. The last case has one list more than the limit.
  const struct {
    std::vector<int> lists;
    int count, rows;
  } cases[] = {{{}, 0, 20},
               {{1, 2, 4, 5}, 2, 2},
               {upTo(20), 20, 20},
               {upTo(120), 120, 120},
               {upTo(kMaxCgLists + 1), kMaxCgLists, kMaxCgLists}};
  for (const auto& [lists, count, rows] : cases) {
    // Clears the lists of the case before, including the one past the limit.
    for (int list = 1; list <= kMaxCgLists + 1; ++list) folder.Remove(GetCgListFileName(list));
    for (const int list : lists) folder.WriteText(GetCgListFileName(list), "ev1");
    CSystemFile& file = Start().GetGame().GetSystemFile();
    EXPECT_EQ(file.GetCgListFileCount(), count);
    // The count divides the table of seen pictures into rows.
    file.SetCgFlag(rows - 1, 0);
    file.SetCgFlag(rows, 0);
    EXPECT_TRUE(file.GetCgFlag(rows - 1, 0)) << count;
    EXPECT_FALSE(file.GetCgFlag(rows, 0)) << count;
  }
}

TEST_F(Application, CountsTheScriptsOfTheListOrTakesTheLeastWithout) {
  // The table has at least 2 rows, even for one script. An empty list gives 64, and noScriptFlag
  // gives 2 although three scripts are named.
  const struct {
    std::string_view settings, list;
    int rows;
  } cases[] = {{"", "a b c", 3}, {"", "a", 2}, {"", "", 64}, {"noScriptFlag 1", "a b c", 2}};
  for (const auto& [settings, list, rows] : cases) {
    folder.OverrideSettings("game", settings);
    folder.WriteText("spt\\project.xtx", list);
    CSystemFile& file = Start().GetGame().GetSystemFile();
    file.SetMessageFlag(rows - 1, 0);
    // One row past the end: the write must be ignored, so the flag reads back as false.
    file.SetMessageFlag(rows, 0);
    EXPECT_TRUE(file.GetMessageFlag(rows - 1, 0)) << rows;
    EXPECT_FALSE(file.GetMessageFlag(rows, 0)) << rows;
  }
}

TEST_F(SpinningScript, ACloseRequestOrAKeyThatClosesUnwindsItAndTheGameClosesAsEver) {
  using enum WindowEvent::Type;
  const struct {
    std::string_view settings;
    std::vector<WindowEvent> events;
    bool closes;
  } cases[] = {{"", {{kClose}}, true},
               {"", {{kKeyDown, kKeyF9}}, true},
               {"", {{kKeyDown, kKeyEscape}, {kKeyDown, 'A'}, {kButtonDown, 0}}, false},
               {"escKeyExitOffFlag 0", {{kKeyDown, kKeyEscape}}, true},
               {"f9KeyExitOffFlag 1", {{kKeyDown, kKeyF9}}, false},
               // Alt+F9 and a held F9 do not close between frames either.
               {"", {{kKeyDown, kKeyF9, {}, /*alt=*/true}}, false},
               {"", {{kKeyDown, kKeyF9, {}, false, /*repeat=*/true}}, false}};
  for (const auto& [settings, events, closes] : cases) {
    // A save left by the case before would otherwise satisfy the checks below even if this case
    // wrote none.
    folder.Remove("sav\\sysfile.sav");
    EXPECT_EQ(EventsCloseTheSpinningGame(settings, events), closes) << settings << events[0].code;
    EXPECT_FALSE(player->IsRunning());
    player.reset();
    CSystemFile onDisk({});
    ASSERT_TRUE(onDisk.Load(false));
    // Global variables start at number 200, so variable 250 is entry 50.
    EXPECT_EQ(onDisk.GetGlobalVariables()[kGlobal - 200], 7);
  }
  EXPECT_EQ(platform.boxes, Boxes{});
}

}  // namespace
}  // namespace hextale
