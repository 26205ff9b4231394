// hextale-drive FOLDER STEPS...: plays the game in FOLDER without a display, as the steps files
// say.

#include <cstdlib>
#include <iostream>

#include "drive/player.h"
#include "drive/steps.h"
#include "platform/headless/headless_platform.h"

int main(int argc, char** argv) {
  using namespace hextale;
  if (argc < 3) {
    std::cerr << "usage: hextale-drive FOLDER STEPS...\n";
    return 2;
  }
  HeadlessPlatform platform(argv[1]);
  platform.onBox = [](const std::string& box) { std::cout << "box: " << box << std::endl; };
  platform.onErrorLine = [](const std::string& line) { std::cerr << line << std::endl; };
  if (std::getenv("HEXTALE_DEBUG")) {
    platform.onDebugLine = [](const std::string& line) { std::cerr << line << std::endl; };
  }
  // The platform has to exist before this line, because the constructor of Player starts the game
  // at once. Declared later, the player is also destroyed first, while the platform still stands.
  Player player;
  for (int i = 2; i < argc; ++i) {
    // The files share one Player, so each carries on from the state in which the one before it
    // left the game.
    const std::string failure = RunSteps(player, argv[i], std::cout);
    if (!failure.empty()) {
      std::cerr << failure << '\n';
      return 1;
    }
  }
}
