/*
 * Picks the first real screen: the story itself if the settings start it directly, or else the
 * codec error screen or the next mode.
 */
#include "screens/system/nothing_mode.h"

#include <utility>

#include "core/engine/common_game.h"
#include "media/graphics/screen.h"
#include "media/graphics/screen_filters.h"
#include "media/movie/movie_player.h"

namespace hextale {

CNothingMode::CNothingMode(CCommonGame& game) : CModeBase(game, kModeNothing) {
  LoadSettings("nothing");
}

int CNothingMode::Calc() {
  if (settings_.GetFlag("startupJumpScriptFlag")) {
    // Calc runs again while this screen stays current, and the flag keeps it from starting the
    // story twice.
    if (!std::exchange(storyStarted_, true)) game_.StartNewGame();
    return kNoMode;
  }
  // The way in for a player whose machine does not survive the check.
  if (input_.keys.CheckKey(kKeyShift, false) && input_.keys.CheckKey(kKeyCtrl, false)) {
    game_.SetCodecLevel(kCodecNoVideo);
  }
  // The check is made once per run of the program, so a later pass goes on to the next mode.
  const bool checks = settings_.GetFlag("codecCheckFlag") && !std::exchange(codecsChecked_, true);
  if (checks && game_.GetCodecLevel() < settings_.GetInt("codecLimit", kCodecPlayable)) {
    return kModeCodecError;
  }
  return GetSettingMode("nextMode", kModeLogo);
}

void CNothingMode::Print() {
  RequestFullRedraw();
  FilterScreenFill(settings_.GetRgb("fillColor*", kWhiteRgb));
}

}  // namespace hextale
