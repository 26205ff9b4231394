#pragma once

#include <vector>

#include "authoring/script_builder.h"
#include "core/engine/mode_base.h"
#include "media/graphics/screen.h"
#include "screens/system/system_menu.h"
#include "support/game_test.h"

namespace hextale {

/// The sample's screens around a story of the test's own. The system script calls `outer`, which
/// may call `inner`.
class SystemScreensTest : public GameTest {
 protected:
  static constexpr Point kBackButton{700, 560};
  static constexpr Point kDialogYes{310, 340};
  static constexpr Point kNowhere{10, 10};
  /// Long enough for any button or slot to act, and for a short page to be typed.
  static constexpr int kSettleFrames = 12;

  /// Plays up to the first page or choice.
  void StartStory(ScriptBuilder system = ScriptBuilder().CallScript("outer").EndGame()) {
    folder.OverrideSettings("game", "scriptKeyStart 0 scriptKeyStep 0 scriptAddStep 0");
    folder.WriteText("spt\\project.xtx", "sys outer inner");
    folder.Write("spt\\sys.spt", system.Build());
    folder.Write("spt\\outer.spt", outer.EndSubScript().Build());
    folder.Write("spt\\inner.spt", inner.EndSubScript().Build());
    Start().GetGame().StartNewGame();
    player->Frames(kSettleFrames);
  }

  /// Clicks, and waits for what follows.
  void Choose(Point at) {
    player->Click(at);
    player->Frames(kSettleFrames);
  }

  /// By the shortcut key of a system screen.
  void Open(int key, int mode) {
    // The battle looks for keys that are held.
    player->HoldKey(key, true);
    player->HoldKey(key, false);
    ASSERT_TRUE(player->UntilMode(mode, kSettleFrames));
  }

  void OpenMenu() {
    Open('M', kModeSystemMenu);
    player->Click(kNowhere);
  }

  void ChooseItem(SystemMenu::Item item) { Choose({400, 128 + 48 * item}); }

  void GoBack() {
    const int screen = Game().GetCurrentMode();
    player->Click(kBackButton);
    ASSERT_TRUE(player->Until([&] { return Game().GetCurrentMode() != screen; }, kSettleFrames));
  }

  /// The presented pixels of an area.
  std::vector<Pixel> Look(const Rect& area) {
    std::vector<Pixel> pixels;
    for (int y = area.y; y < area.Bottom(); ++y) {
      const auto row = player->GetPresented().subspan(y * kScreenWidth + area.x, area.w);
      pixels.insert(pixels.end(), row.begin(), row.end());
    }
    return pixels;
  }

  ScriptBuilder outer;
  ScriptBuilder inner;
};

}  // namespace hextale
