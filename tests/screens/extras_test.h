#pragma once

#include "effects/common/effect_factory.h"
#include "screens/mode_factory.h"
#include "support/game_test.h"
#include "support/graphics_test.h"

namespace hextale {

/// For tests of the extras. The game has only the screens that a test makes, and their pictures are
/// coded, so that a pixel on the screen tells where it came from.
class ExtrasTest : public GameTest {
 protected:
  static constexpr int kBackground = 15;
  /// The pointer covers nothing of interest here.
  static constexpr Point kAside{799, 599};

  struct BareGame : CCommonGame {
    BareGame(Window& window, CSystemFile& file)
        : CCommonGame(window, file, CreateEngineMode, CreateEffect) {}
    void OnCutSound() override { ++cutSounds; }
    int cutSounds = 0;
  };

  void Coded(const std::string& name, Size size, int id) {
    WritePicture(folder, name, CodedImage(size, id));
  }
  /// Replaces the sample's list, so that all other keys have their defaults.
  void Settings(const std::string& list, const std::string& text) {
    folder.WriteText("init\\" + list + ".xtx", text);
  }

  void Launch(std::initializer_list<int> modes) {
    player.reset();
    Start(
        [](Window& window, CSystemFile& file) { return std::make_unique<BareGame>(window, file); });
    for (const int mode : modes) ASSERT_TRUE(Game().CreateMode(mode));
  }
  void Enter(int mode) {
    Game().SetNextMode(mode);
    Game().SwitchMode();
    RequestFullRedraw();
    player->Move(kAside);
  }
  /// Clicks, and waits for a button or a blinking item to act.
  void Push(Point at, MouseButton button = kLeftButton) {
    player->Click(at, button);
    player->Move(kAside);
    player->Frames(9);
  }

  int GetCutSounds() { return static_cast<BareGame&>(Game()).cutSounds; }
  Pixel At(Point p) { return player->GetPresented()[p.y * kScreenWidth + p.x]; }
  bool ShowsBackground(Point p) { return At(p) == CodedPixel(kBackground, p); }

  /// The cells of a coded font that are printed in a row: '/' is 11, '%' is 12 and ' ' is none.
  std::string ReadDigits(Point at, int count, int font, int width) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      const Pixel pixel = At(at + Point{i * width + 1, 1});
      text += int(pixel >> 20) == font ? "0123456789:/%"[(pixel & 1023) / width] : ' ';
    }
    return text;
  }
};

}  // namespace hextale
