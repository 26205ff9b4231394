#pragma once

#include <array>
#include <bitset>
#include <memory>

#include "core/engine/mode_base.h"
#include "core/engine/sub_mode_table.h"

namespace hextale {

/// The game's screens, and which of them is current on each nesting level.
struct ModeState {
  static constexpr int kMaxNestingLevel = 15;

  struct Level {
    int mode = kModeNothing;
    int nextMode = kNoMode;
    int printFlag = 0;  ///< How the level above asked for this one to be drawn.
  };

  Level& Top() { return levels[nestingLevel]; }

  std::array<std::unique_ptr<CModeBase>, kModeCount> objects;
  std::bitset<kModeCount> disabled;
  SubModeTable subModes;
  std::array<Level, kMaxNestingLevel + 1> levels;
  int nestingLevel = 0;
  int lastTextMode = kModePrintMessage;
};

}  // namespace hextale
