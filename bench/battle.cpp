// Whole frames of the battle map, through the real frame loop.

#include <algorithm>
#include <vector>

#include "authoring/tactics_files.h"
#include "base/random.h"
#include "benchmark.h"
#include "drive/battle_player.h"
#include "drive/player.h"
#include "game/app/tactics_game.h"
#include "sample/tactics/sample_ids.h"

namespace hextale {
namespace {

using namespace sample_ids;

struct SampleGame {
  SampleGame() {
    folder.AddSample();
    player.emplace();
  }

  TestFolder folder;
  HeadlessPlatform platform{folder.GetRoot()};
  std::optional<Player> player;
};

/// Sixty units of all types a side, in two blocks that are within reach of each other.
MapBuilder MakeCrowdedMap() {
  MapBuilder map("Crowded", {kGridSize, kGridSize}, kPlain);
  for (int i = 0; i < 60; ++i) {
    const auto type = static_cast<UnitType>(1 + i % (kUnitTypeEnd - 1));
    map.AddUnit(kPlayerSide, {1 + i % 30, 14 - i / 30}, Guard(type));
    map.AddUnit(kEnemySide, {1 + i % 30, 17 + i / 30}, Raider(type)).aiMode = i % 6;
    map.AddObject("Town", {1 + i % 30, i < 30 ? 4 : 27}, kTown, i < 30 ? kPlayerSide : kEnemySide);
  }
  map.GetMap().locations[0].sortieLimit = 60;
  return map;
}

/// The time of each frame of the enemy's first turn in which a decision is made.
std::vector<double> TimeEnemyTurn(Player& player) {
  player.Restart();
  StartBattle(player, kStage, kKeepMap);
  WaitForOrders(player, 1000);
  Tables().events = {};
  Tables().markLayout = {};
  SeedRandom(1);
  stSystem& system = Tables().system;
  system.SetPhase(BattlePhase::kEndOfSide);
  player.Frames(1);
  std::vector<double> times;
  while (system.side == kEnemySide) {
    const bool decides = system.phase == BattlePhase::kSelect;
    const double time = Seconds([&] { player.Frames(1); });
    if (decides) times.push_back(time);
  }
  return times;
}

const Benchmark kRangeFrame("battle-frame-with-ranges", 20, [] {
  SampleGame game;
  Player& player = *game.player;
  StartBattle(player, kStage, kKeepMap);
  WaitForOrders(player, 1000);
  ClickCell(player, Tables().map.entries[8].GetCell());  // The drake, which has the widest range.
  return TimeRatio([&] { player.Frames(1); }, ScreenCopy());
});

const Benchmark kThinkingFrame("battle-slowest-thinking-frame", 150, [] {
  SampleGame game;
  // It borrows the picture of the map that it replaces.
  MakeCrowdedMap().Write(game.folder, kStage, kKeepMap);
  // The turn repeats exactly, so each of its frames can count with its best time.
  std::vector<double> best = TimeEnemyTurn(*game.player);
  for (int run = 0; run < 2; ++run) {
    std::ranges::transform(best, TimeEnemyTurn(*game.player), best.begin(), std::ranges::min);
  }
  const Work copy = ScreenCopy();
  double copyTime = Seconds(copy);
  for (int run = 0; run < 500; ++run) copyTime = std::min(copyTime, Seconds(copy));
  return std::ranges::max(best) / copyTime;
});

}  // namespace
}  // namespace hextale
