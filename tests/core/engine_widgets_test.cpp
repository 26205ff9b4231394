/*
 * Checks the widgets and overlays that the engine draws over a mode, by looking for one marking
 * color in the presented picture. Enter writes an opaque picture in that color, starts the game
 * and installs a black mode with a back button and arrows; the tests name the picture in their
 * settings, so a marked pixel shows that a widget is there. Settings files have to be written
 * before Enter, which starts the game that reads them.
 */
#include <algorithm>

#include "authoring/picture_writer.h"
#include "core/engine/mode_base.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"
#include "support/game_test.h"

namespace hextale {
namespace {

constexpr int kPagedMode = 99;
constexpr Pixel kBlack = 0;
constexpr Pixel kMark = 0xFF0000;

/// A black screen with a back button and three pages, which notes the values that they decide on.
class PagedMode : public CModeBase {
 public:
  PagedMode(CCommonGame& game, std::string_view settings) : CModeBase(game, kPagedMode) {
    settings_ = CSettingsView::Parse(settings);
    CreateBackButton();
    CreateUpDownButtons();
  }

  void Init() override {
    std::fill_n(commonBack_.GetPixels(), kScreenPixels, kBlack);
    buttonGroup_.SetPageMax(3);
    PrepareButtonGroup();
    RequestFullRedraw();
  }

  int Calc() override {
    // A value of -1 means that nothing was decided in this frame. Otherwise 0 is the back button
    // and anything higher is the new page + 1.
    if (const int value = HandleButtonCode(buttonGroup_.Calc(input_)); value != -1) {
      values.push_back(value);
      // Readies the buttons for another decision, as this mode stays on screen after one.
      buttonGroup_.Reset();
    }
    return kNoMode;
  }

  void Print() override {
    PrintBackground();
    buttonGroup_.Print();
    if (onPrint) onPrint();
  }

  std::vector<int> values;
  // Called at the end of each Print, so a test can renew its overlay requests every frame, or stop
  // them by clearing it.
  std::function<void()> onPrint;
};

class EngineWidgets : public GameTest {
 protected:
  PagedMode& Enter(std::string_view settings = "") {
    Image mark = Image::Filled({400, 40}, kMark);
    // A mask of 255 throughout makes the picture opaque, so that its color reaches the screen
    // unmixed and IsMarked can compare exactly.
    mark.mask.assign(mark.pixels.size(), 255);
    WritePicture(folder, "sys\\mark", mark);
    Start();
    Game().AddMode(std::make_unique<PagedMode>(Game(), settings));
    Game().SetCurrentMode(kPagedMode);
    Game().InitMode(kPagedMode);
    player->Frames(3);
    return *Game().GetModeAs<PagedMode>(kPagedMode);
  }

  bool IsMarked(Point at) {
    // The top byte is not part of the color and is masked off before comparing.
    return (player->GetPresented()[at.y * kScreenWidth + at.x] & 0xFFFFFF) == kMark;
  }
};

TEST_F(EngineWidgets, AScreenGetsItsBackButtonAndArrowsFromItsSettings) {
  PagedMode& mode = Enter(
      "backFilename mark backPrintX 300 backClickTime 0 upFilename mark upPrintX 100 upPrintY 100 "
      "upClickTime 0");
  EXPECT_TRUE(IsMarked({300, 0}));
  EXPECT_FALSE(IsMarked({100, 100}));
  player->Click({5, 5});
  player->Click({105, 105});
  player->Click({305, 5});
  // The first click turns from page 0 to page 1 and gives 2, the second returns to page 0 and
  // gives 1, and the back button gives 0. The up arrow was hidden at first because no page comes
  // before page 0.
  EXPECT_EQ(mode.values, (std::vector{2, 1, 0}));
}

TEST_F(EngineWidgets, AScreenMayBeLeftWithoutButtons) {
  PagedMode& mode = Enter("backButtonType 1 updownButtonType 1");
  player->Click({5, 5}, kRightButton);
  player->Frames(10);
  EXPECT_TRUE(mode.values.empty());
}

TEST_F(EngineWidgets, OverlaysShowWhileRequestedAndLeaveNoTrace) {
  folder.WriteText("init\\gameMouse.xtx", "fileNameMouse mark");
  folder.WriteText("init\\optionButton.xtx", "optionButtonFilename mark optionButtonPrintX 500");
  folder.WriteText("init\\messageCursor.xtx", "filenameCursor1 mark printX1 100 printX2 200");
  PagedMode& mode = Enter();
  mode.onPrint = [&] {
    Game().RequestOptionButton();
    Game().ShowMessageCursor();
  };
  player->Move({505, 5});
  EXPECT_TRUE(IsMarked({500, 0}) && IsMarked({100, 0}) && IsMarked({536, 36}));
  // Auto mode swaps the first message cursor, at x = 100, for the second, at x = 200.
  Game().SetConfig(kConfigAutoMode, 1);
  player->Frames(1);
  EXPECT_TRUE(IsMarked({200, 0}) && !IsMarked({100, 0}));
  mode.onPrint = [&] { Game().SetMessageCursor({300, 300}); };
  player->Frames(1);
  EXPECT_TRUE(IsMarked({300, 300}));

  mode.onPrint = nullptr;
  player->Move({-1, -1});
  // The mouse is off the screen and nothing is requested any more, so each pixel must be black
  // again. The shift drops the top byte, which is not color.
  EXPECT_TRUE(std::ranges::all_of(player->GetPresented(), [](Pixel p) { return p << 8 == 0; }));
}

TEST_F(EngineWidgets, TheSceneButtonShowsOnlyDuringAReplay) {
  folder.OverrideSettings("game", "sceneButtonCreateFlag 1 sceneButtonMode 1");
  folder.WriteText("init\\sceneButton.xtx", "sceneButtonFilename mark sceneButtonPrintX 500");
  Enter().onPrint = [&] { Game().RequestSceneButton(); };
  // The final false checks that the button also goes away after a replay.
  for (const bool replay : {false, true, false}) {
    Game().SetSceneReplay(replay);
    player->Frames(1);
    EXPECT_EQ(IsMarked({500, 0}), replay);
  }
}

TEST_F(EngineWidgets, PicturesComeFromThePacksThatTheSettingsCount) {
  folder.OverrideSettings("game", "dwqPackLevel 8");
  folder.WriteText("init\\gameMouse.xtx", "fileNameMouse packed");
  Image pointer = Image::Filled({32, 32}, kMark);
  pointer.mask.assign(pointer.pixels.size(), 255);
  WritePicturePack(folder, "sys", 7, {{"packed", EncodeDwq(pointer)}});
  Enter();
  player->Move({300, 300});
  // The pointer is 32 pixels square and drawn from the mouse position, so 310, 310 lies inside it.
  EXPECT_TRUE(IsMarked({310, 310}));
}

TEST_F(EngineWidgets, ThePlayersWindowDesignOutlastsTheRunAndTheScriptsDoesNot) {
  folder.WriteText("init\\messageWindow.xtx",
                   "windowNumberConfig 2 windowNumberScript 2 filenameWindow1_2 mark");
  Enter();
  Game().SetConfigWindowNumber(1);
  Game().SetScriptWindowNumber(1);
  // The design must be saved by the end of this run, because the second run sets the script's
  // number alone.
  player->Quit();

  Enter().onPrint = [&] {
    RequestFullRedraw();
    Game().PrintMessageWindow(/*withName=*/false);
  };
  Game().SetScriptWindowNumber(1);
  // Drops the script's number again, so the mark that shows up below depends on the player's
  // choice from the first run.
  Game().ResetToStart();
  player->Frames(1);
  EXPECT_FALSE(IsMarked({0, 300}));
  Game().SetMessageWindowShown(true);
  player->Frames(1);
  EXPECT_TRUE(IsMarked({0, 300}));
}

}  // namespace
}  // namespace hextale
