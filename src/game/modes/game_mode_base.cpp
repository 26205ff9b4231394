#include "game/modes/game_mode_base.h"

#include <utility>

#include "game/app/tactics_game.h"

namespace hextale {

CGameModeBase::CGameModeBase(CTacticsGame& game, GameModeNumber number)
    : CModeBase(game, number), tactics_(game), pictures_(game.GetPictures()) {}

int CGameModeBase::TakePendingMode() { return std::exchange(pendingMode_, kNoMode); }

int32_t CGameModeBase::GetVar(GameVar variable) const { return tactics_.GetGameVar(variable); }

void CGameModeBase::SetVar(GameVar variable, int32_t value) {
  tactics_.SetGameVar(variable, value);
}

void CPopupModeBase::End() {
  CGameModeBase::End();
  picture_ = nullptr;
}

}  // namespace hextale
