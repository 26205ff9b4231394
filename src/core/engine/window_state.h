#pragma once

#include <array>

#include "input/mouse_state.h"

namespace hextale {

/// What the window has reported since the last frame.
struct WindowState {
  /// A press may come and go between two frames, and a new screen may reset the mouse meanwhile.
  std::array<bool, kMouseButtonCount> pendingPresses{};
  int pendingWheel = 0;
  int wheelBlockFrames = 0;  ///< The wheel is ignored just after a display switch.
  bool needsRepaint = false;
};

}  // namespace hextale
