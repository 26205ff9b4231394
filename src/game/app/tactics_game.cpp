#include "game/app/tactics_game.h"

#include "effects/common/effect_factory.h"
#include "screens/mode_factory.h"

namespace hextale {

CTacticsGame::CTacticsGame(Window& window, CSystemFile& systemFile)
    : CCommonGame(window, systemFile, CreateEngineMode, CreateEffect) {
  CreateGameModes();
}

std::unique_ptr<CCommonGame> CTacticsGame::Create(Window& window, CSystemFile& systemFile) {
  return std::make_unique<CTacticsGame>(window, systemFile);
}

void CTacticsGame::CreateGameModes() {
  for (int mode = kModeNothing; mode <= kModeCodecError; ++mode) CreateMode(mode);
  RegisterCommandMode(kModePrintMovie, "printmovie");
}

}  // namespace hextale
