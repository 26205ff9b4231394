/*
 * Holds what the tactics modes share: the focus, a pending change of mode and access to the game
 * variables. Other code sets the focus and the pending mode from outside, and the screen collects
 * the latter through TakePendingMode.
 */
#include "game/modes/game_mode_base.h"

#include <utility>

#include "game/app/tactics_game.h"

namespace hextale {

CGameModeBase::CGameModeBase(CTacticsGame& game, GameModeNumber number)
    : CModeBase(game, number), tactics_(game), pictures_(game.GetPictures()) {}

void CGameModeBase::SetFocus(bool focused) {
  const bool isTaken = focused && !focused_;
  focused_ = focused;
  // Runs after focused_ is stored, so IsFocused already holds inside the hook; repeated calls with
  // true do not run it again.
  if (isTaken) OnFocusTaken();
}

int CGameModeBase::TakePendingMode() {
  const int mode = std::exchange(pendingMode_, kNoMode);
  const bool isSystemScreen =
      mode == kModeLoad || mode == kModeSave || mode == kModeConfig || mode == kModeSystemMenu;
  return isSystemScreen ? game_.EnterSystemScreen(mode, GetModeNumber()) : mode;
}

int32_t CGameModeBase::GetVar(GameVar variable) const { return tactics_.GetGameVar(variable); }

void CGameModeBase::SetVar(GameVar variable, int32_t value) {
  tactics_.SetGameVar(variable, value);
}

}  // namespace hextale
