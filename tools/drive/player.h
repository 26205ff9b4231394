#pragma once

#include <functional>
#include <memory>
#include <span>

#include "base/color.h"
#include "core/app/game_application.h"
#include "input/mouse_state.h"
#include "platform/headless/headless_window.h"

namespace hextale {

/// Plays the real game, threads and all, on the headless platform, which must exist already.
/// Between its calls the game is parked, and may be looked at and changed freely.
class Player {
 public:
  /// Plays CTacticsGame.
  Player();
  explicit Player(GameFactory makeGame);

  /// False when the game did not start, or has been closed.
  bool IsRunning() const { return running_; }
  /// Only when the game did start.
  CCommonGame& GetGame() { return application_->GetGame(); }
  HeadlessWindow& GetWindow() {
    return static_cast<HeadlessWindow&>(application_->GetMainWindow());
  }
  std::span<const Pixel> GetPresented() { return GetWindow().GetPresented(); }

  void Frames(int count);
  /// Runs frames until the condition holds; false when it did not within `maxFrames`.
  bool Until(const std::function<bool()>& condition, int maxFrames);
  bool UntilMode(int mode, int maxFrames);

  // Each of these runs one frame.
  void Move(Point to);
  void Click(Point at, MouseButton button = kLeftButton);
  void Press(Point at, MouseButton button = kLeftButton);
  void Release(MouseButton button = kLeftButton);
  void Wheel(int direction);
  /// Holds the key down through the frame.
  void Key(int key);
  /// A press and a release before the frame, as a quick tap or a macro gives them.
  void Tap(int key);
  void HoldKey(int key, bool down);
  /// A close request, which a nested level may ignore.
  void Quit();

  /// Closes the game, wherever it is, and starts it again.
  void Restart();

  /// Writes the presented picture as a PNG file.
  bool Shot(const std::string& path);

  /// Called after every frame.
  std::function<void()> onFrame;

 private:
  void Send(std::initializer_list<WindowEvent> events);

  GameFactory makeGame_;
  std::unique_ptr<CGameApplication> application_;
  bool running_ = false;
};

}  // namespace hextale
