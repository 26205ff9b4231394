#pragma once

#include <bitset>

#include "base/arithmetic.h"
#include "platform/keys.h"
#include "platform/window.h"

namespace hextale {

/// A window that knows the state of the mouse and the keys from the events it has handed out.
class TrackingWindow : public Window {
 public:
  Point GetMousePosition() const override { return mouse_; }
  bool IsButtonDown(int button) const override {
    const int key = KeyOfButton(button);
    return InRange(key, kKeyCount) && down_[key];
  }
  bool IsKeyDown(int key) const override {
    return InRange(key, kKeyCount) && (down_[key] || pressedSinceFrame_[key]);
  }
  void NextFrame() override { pressedSinceFrame_.reset(); }

 protected:
  const WindowEvent& Track(const WindowEvent& event) {
    if (event.type == WindowEvent::kMouseMove) mouse_ = event.position;
    if (event.type == WindowEvent::kKeyDown) SetKey(event.code, true, !event.repeat);
    if (event.type == WindowEvent::kKeyUp) SetKey(event.code, false);
    if (event.type == WindowEvent::kButtonDown) SetKey(KeyOfButton(event.code), true, true);
    if (event.type == WindowEvent::kButtonUp) SetKey(KeyOfButton(event.code), false);
    return event;
  }

 private:
  static int KeyOfButton(int button) { return InRange(button, 3) ? kKeyLeftButton << button : -1; }

  void SetKey(int key, bool down, bool isPress = false) {
    if (!InRange(key, kKeyCount)) return;
    down_[key] = down;
    if (isPress) pressedSinceFrame_[key] = true;
  }

  Point mouse_{-1, -1};
  std::bitset<kKeyCount> down_;
  /// A press comes and goes between two frames when the key is tapped quickly, or by a macro.
  std::bitset<kKeyCount> pressedSinceFrame_;
};

}  // namespace hextale
