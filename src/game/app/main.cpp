// hextale: plays the game in the working directory.

#include <cstdlib>

#include "core/app/game_application.h"
#include "game/app/tactics_game.h"
#include "platform/desktop/desktop_platform.h"

int main() {
  using namespace hextale;
  DesktopPlatform platform(".");
  CGameApplication application;
  if (!application.Start(CTacticsGame::Create)) return EXIT_FAILURE;
  application.MainLoop();
  return EXIT_SUCCESS;
}
