/*
 * Leaves the back script to the base class and asks each frame only whether to move on, by default
 * to the title.
 */
#include "screens/system/opening_mode.h"

#include "core/engine/common_game.h"

namespace hextale {

COpeningMode::COpeningMode(CCommonGame& game) : CModeBase(game, kModeOpening) {
  LoadSettings("opening");
  ReadBackScriptSettings();
}

void COpeningMode::Init() {
  game_.SetLayerOffMask(0);
  game_.ResetFrameTime();
}

int COpeningMode::Calc() {
  const bool isOver = backScriptEnded_ || mouse_.IsAnyClicked();
  return isOver ? GetSettingMode("nextMode", kModeTitle) : kNoMode;
}

}  // namespace hextale
