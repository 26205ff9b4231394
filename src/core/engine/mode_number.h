#pragma once

#include <string_view>

namespace hextale {

inline constexpr int kModeCount = 100;

/// The engine's screens. Modes travel as plain ints, since the game adds numbers of its own.
enum ModeNumber : int {
  kNoMode = -1,  ///< As the result of a step: stay.
  kModeNothing = 1,
  kModeLogo = 2,
  kModeOpening = 3,
  kModeTitle = 4,
  kModeLoad = 5,
  kModeSave = 6,
  kModeBackLog = 7,
  kModeListenBgm = 8,
  kModeSelectMessage = 9,
  kModePrintMessage = 10,
  kModeDraw = 11,
  kModeConfig = 12,
  kModeSystemMenu = 13,
  kModePrintOverrap = 14,
  kModeOmake = 15,
  kModeSelectCgChara = 16,
  kModeSelectCg = 17,
  kModeSelectScene = 18,
  kModeSelectSceneChara = 20,
  kModeCdError = 21,
  kModeSelectPlace = 22,
  kModePrintCg = 23,
  kModeSelectMovieChara = 25,
  kModeSelectMovie = 26,
  kModePrintMovie = 27,
  kModeNameInput = 29,
  kModePrintCalendar = 30,
  kModeSelectHeroin = 31,
  kModeCodecError = 32,
  kModeMiniGame = 40,
  kFirstGameMode = 50,
};

/// The name by which settings know the mode; empty when it has none.
std::string_view GetModeName(int mode);

/// The mode that a setting names, in any letter case, or gives as a number.
int ModeNameToNumber(std::string_view text);

/// Whether the mode is a place in the story or the game, to which a system screen returns.
bool IsTextMode(int mode);

}  // namespace hextale
