#pragma once

#include "input/key_state_table.h"
#include "input/mouse_state.h"

namespace hextale {

/// One frame's input, as a screen hands it to its widgets.
struct CInputContext {
  CMouseState mouse;
  CKeyStateTable keys;
};

}  // namespace hextale
