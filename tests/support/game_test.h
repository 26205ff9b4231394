#pragma once

#include <optional>
#include <sstream>
#include <string>

#include "core/engine/common_game.h"
#include "core/engine/mode_number.h"
#include "drive/player.h"
#include "drive/steps.h"
#include "game/app/tactics_game.h"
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
  /// The sample's game, which Start makes when it is given no factory.
  CTacticsGame& Tactics() { return static_cast<CTacticsGame&>(Game()); }

  /// Plays one of the steps files that the replays share, from tests/replays/common.
  void PlayCommon(const std::string& name) {
    std::ostringstream printed;
    const std::string path = GetBuildFolder() + "/replays/common/" + name + ".steps";
    ASSERT_EQ(RunSteps(*player, path, printed), "");
  }

  /// Clicks there, once a frame, until that screen is current.
  void ClickUntilMode(Point at, int mode, int maxClicks = 300) {
    for (int i = 0; i < maxClicks && Game().GetCurrentMode() != mode; ++i) player->Click(at);
    ASSERT_EQ(Game().GetCurrentMode(), mode);
  }

  /// Does what the result of a lost battle does.
  void LoseBattle() {
    Tactics().SetGameVar(GameVar::kVictory, 2);
    Game().SetScriptRunning(true);
    player->Frames(1);
  }

  /// Starts the game again and loads the first slot from the title, which leaves the load screen.
  void LoadFirstSlotAfterRestart() {
    player->Restart();
    PlayCommon("title");
    player->Click(kLoadOnTitle);
    ASSERT_TRUE(player->UntilMode(kModeLoad, 40));
    player->Frames(12);
    player->Click(kFirstSaveSlot);
    ASSERT_TRUE(player->Until([&] { return Game().GetCurrentMode() != kModeLoad; }, 40));
  }

  static constexpr Point kNewGameOnTitle{200, 289};
  static constexpr Point kLoadOnTitle{200, 345};
  static constexpr Point kFirstSaveSlot{120, 150};

  std::optional<Player> player;
};

}  // namespace hextale
