// What the player does alike on the message screen and on the choice screen.
#pragma once

#include "input/input_context.h"

namespace hextale {

inline bool AsksToHideWindow(const CInputContext& input) {
  return input.mouse.IsClicked(kRightButton) || input.keys.CheckKey(kKeySpace, /*pressed=*/true);
}

inline bool AsksToShowWindow(const CInputContext& input) {
  return input.mouse.IsClicked(kLeftButton) || AsksToHideWindow(input);
}

inline bool AsksForBacklog(const CInputContext& input) { return input.mouse.GetWheel() > 0; }

}  // namespace hextale
