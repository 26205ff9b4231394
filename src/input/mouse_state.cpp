/*
 * Collects button events for a frame, of which Poll carries only the held state over.
 */
#include "input/mouse_state.h"

#include "platform/window.h"

namespace hextale {

void CMouseState::SetButton(MouseButton button, bool down) {
  if (!IsButton(button)) return;
  buttons_[button].held = down;
  if (down) buttons_[button].clicked = true;
}

void CMouseState::Reset(bool full) {
  if (full) *this = {};
  // Leaving out wasHeld makes it true, so a button still held does not look newly pressed.
  for (Button& button : buttons_) button = {.held = button.held};
}

void CMouseState::Poll(const Window& window) {
  for (int i = 0; i < kMouseButtonCount; ++i) {
    const bool held = buttons_[i].held;
    buttons_[i] = {.held = held && window.IsButtonDown(i), .wasHeld = held};
  }
}

}  // namespace hextale
