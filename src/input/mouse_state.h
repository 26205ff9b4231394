#pragma once

#include <array>

#include "base/arithmetic.h"
#include "base/geometry.h"

namespace hextale {

class Window;

enum MouseButton : int { kLeftButton, kRightButton, kMiddleButton, kMouseButtonCount };

/// The mouse as one frame sees it. Numbers that are no button are never down.
class CMouseState {
 public:
  Point GetPosition() const { return position_; }
  /// +1 for a turn away from the player in this frame, -1 for one towards them, else 0.
  int GetWheel() const { return wheel_; }
  bool IsClicked(MouseButton button) const { return IsButton(button) && buttons_[button].clicked; }
  bool IsAnyClicked() const { return IsClicked(kLeftButton) || IsClicked(kRightButton); }
  bool IsHeld(MouseButton button) const { return IsButton(button) && buttons_[button].held; }
  bool WasHeld(MouseButton button) const { return IsButton(button) && buttons_[button].wasHeld; }
  static bool IsButton(int button) { return InRange(button, kMouseButtonCount); }

  void SetPosition(Point position) { position_ = position; }
  void SetWheel(int wheel) { wheel_ = wheel; }
  /// A press also counts as a click.
  void SetButton(MouseButton button, bool down);

  /// Forgets the clicks, so that a new screen does not act on the one that opened it.
  /// A full reset also forgets the position, the held buttons and the wheel.
  void Reset(bool full);

  /// Moves on to the next frame, releasing the buttons that are up by now.
  void Poll(const Window& window);

 private:
  struct Button {
    bool held = false;
    bool wasHeld = true;
    bool clicked = false;
  };

  Point position_;
  int wheel_ = 0;
  std::array<Button, kMouseButtonCount> buttons_;
};

}  // namespace hextale
