#pragma once

#include <optional>

#include "core/engine/common_game.h"
#include "drive/player.h"
#include "support/platform_test.h"

namespace hextale {

/// For tests that play the sample game. They may change the folder first, and then call Start.
class GameTest : public PlatformTest {
 protected:
  GameTest() { folder.AddSample(); }

  /// Starts CTacticsGame, or the game of a GameFactory.
  template <typename... Factory>
  Player& Start(Factory... makeGame) {
    return player.emplace(makeGame...);
  }

  CCommonGame& Game() { return player->GetGame(); }

  std::optional<Player> player;
};

}  // namespace hextale
