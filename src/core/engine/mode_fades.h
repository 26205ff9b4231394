#pragma once

#include "base/color.h"
#include "core/engine/mode_number.h"

namespace hextale {

class CSettingsView;

/// How a screen appears or disappears.
struct ModeFade {
  static constexpr int kNone = 0;
  static constexpr int kCrossFade = -1;

  int type = kNone;  ///< From 1 on: the transition of that number less one.
  int frames = 10;
  Rgb color;
  bool capturesScreen = false;  ///< An exit leaves its last picture for the next screen's fade...
  bool fillsScreen = false;     ///< ...or, with this, leaves the exit colour.
};

/// The fades of one screen. Those of a screen that does not read them from its settings do nothing.
struct ModeFades {
  static ModeFades Read(const CSettingsView& settings);

  const ModeFade& GetExit(int exitCode) const {
    return specialMode != kNoMode && exitCode == specialMode ? specialExit : exit;
  }

  ModeFade enter;
  ModeFade exit;
  ModeFade specialExit;
  int specialMode = kNoMode;  ///< Leaving for this mode uses the special exit.
};

}  // namespace hextale
