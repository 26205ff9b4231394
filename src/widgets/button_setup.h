#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "settings/settings_view.h"
#include "widgets/anime_counter.h"

namespace hextale {

enum ButtonState : int {
  kButtonNormal,
  kButtonCursorOn,
  kButtonPushed,
  kButtonDisabled,
  kButtonStateCount,
};

/// How a button looks, sounds and is triggered, as the keys that begin with its name say.
struct CButtonSetup {
  /// With a `base`, missing keys take its values, apart from the four trigger flags and the pattern
  /// sources. Its position is moved by `offset`, or else by its own size.
  CButtonSetup(const CSettingsView& settings, std::string_view name,
               const CButtonSetup* base = nullptr, std::optional<Point> offset = {});

  /// Reads the position again with another default.
  void ReadPosition(const CSettingsView& settings, Point fallback);

  /// Puts the key into the first free slot, unless the button has it already.
  void AddAccelKey(int key);

  std::string name;
  std::string fileName;  ///< The sheet of patterns, in the folder `sys`.
  Point position;
  Size size{16, 16};
  int clickTime = 8;  ///< Frames from the click to the decision.
  /// 0 is opaque and is hit anywhere in its area; 1 is transparent and is hit on its solid pixels;
  /// from 2 on, patterns also cross-fade.
  int printMode = 2;

  Point checkDelta;  ///< From the position to the area that can be hit.
  Size checkSize;
  Point checkPic;  ///< Where the sheet shows the shape of that area.

  bool isCancelButton = false;  ///< A right click anywhere triggers it.
  bool isUpButton = false;      ///< So does the wheel, turned away from the player...
  bool isDownButton = false;    ///< ...or towards them.
  bool upDownReverse = false;
  std::array<int, 3> accelKeys{};  ///< 0 and -1 are none.

  std::array<AnimeSetup, kButtonStateCount> anime;
  std::array<Point, kButtonStateCount> picSrc;  ///< Each state's first pattern.
  bool patternsRunRight = false;                ///< Otherwise they run down the sheet.

  // Sounds are the system sound's number + 1.
  int clickSound = 0;
  int badSound = 0;
  int enterSound = 0;
  int exitSound = 0;
  int volumeType = 0;
  int enterWait = 0;  ///< Frames by which the enter sound is delayed.
  int exitWait = 0;

 private:
  void ReadArea(const CSettingsView& settings, bool inherited);
  void ReadTriggers(const CSettingsView& settings);
  void ReadPatterns(const CSettingsView& settings, bool inherited);
  void ReadSounds(const CSettingsView& settings);
};

}  // namespace hextale
