// Whole frames of the battle map, through the real frame loop.

#include <algorithm>
#include <optional>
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

/// Units of all types, `perSide` a side in two rows each, in two blocks that are within reach of
/// each other; and thirty towns a side.
MapBuilder MakeCrowdedMap(int perSide = 60) {
  MapBuilder map("Crowded", {kGridSize, kGridSize}, kPlain);
  const int perRow = perSide / 2;
  const int left = (kGridSize - perRow) / 2;
  for (int i = 0; i < perSide; ++i) {
    const auto type = static_cast<UnitType>(1 + i % (kUnitTypeEnd - 1));
    map.AddUnit(kPlayerSide, {left + i % perRow, 14 - i / perRow}, Guard(type));
    map.AddUnit(kEnemySide, {left + i % perRow, 17 + i / perRow}, Raider(type)).aiMode = i % 6;
  }
  for (int i = 0; i < 60; ++i) {
    map.AddObject("Town", {1 + i % 30, i < 30 ? 4 : 27}, kTown, i < 30 ? kPlayerSide : kEnemySide);
  }
  map.GetMap().locations[0].sortieLimit = static_cast<int16_t>(perSide);
  return map;
}

/// Gives every armament of every unit on the field a reach from 1 to `reach` cells.
void SetReach(int reach) {
  for (const stUnit& unit : Tables().battleUnits) {
    if (!unit.IsAvailable()) continue;
    for (stOffence& attack : unit.GetWeapon().attack) {
      attack.rangeMin = 1;
      attack.rangeMax = static_cast<int16_t>(reach);
    }
  }
}

/// The time of each frame of the enemy's first turn in which a decision is made; with a `reach`,
/// every weapon has it.
std::vector<double> TimeEnemyTurn(Player& player, std::optional<int> reach) {
  player.Restart();
  StartBattle(player, kStage, kKeepMap);
  WaitForOrders(player, 1000);
  if (reach) SetReach(*reach);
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

/// For each reach, the slowest frame of the enemy's first turn, each frame counting with its best
/// of three runs. The reaches take turns, so that a busy moment of the machine weighs on all alike.
std::vector<double> TimeSlowestThinkingFrames(Player& player,
                                              const std::vector<std::optional<int>>& reaches) {
  // The turn repeats exactly.
  std::vector<std::vector<double>> best;
  for (const std::optional<int> reach : reaches) best.push_back(TimeEnemyTurn(player, reach));
  for (int run = 0; run < 2; ++run) {
    for (size_t i = 0; i < reaches.size(); ++i) {
      std::ranges::transform(best[i], TimeEnemyTurn(player, reaches[i]), best[i].begin(),
                             std::ranges::min);
    }
  }
  std::vector<double> slowest;
  for (const std::vector<double>& times : best) slowest.push_back(std::ranges::max(times));
  return slowest;
}

double TimeScreenCopy() {
  const Work copy = ScreenCopy();
  double copyTime = Seconds(copy);
  for (int run = 0; run < 500; ++run) copyTime = std::min(copyTime, Seconds(copy));
  return copyTime;
}

const Benchmark kThinkingFrame("battle-slowest-thinking-frame", 150, [] {
  SampleGame game;
  // It borrows the picture of the map that it replaces.
  MakeCrowdedMap().Write(game.folder, kStage, kKeepMap);
  return TimeSlowestThinkingFrames(*game.player, {std::nullopt})[0] / TimeScreenCopy();
});

constexpr int kLongReach = 16;
constexpr int kLongReachUnits = kMapEntryCount / 2;

const Benchmark kLongReachFrame("battle-long-reach-thinking-frame", 150, [] {
  SampleGame game;
  MakeCrowdedMap(kLongReachUnits).Write(game.folder, kStage, kKeepMap);
  return TimeSlowestThinkingFrames(*game.player, {kLongReach})[0] / TimeScreenCopy();
});

/// The thinking should not cost more as the weapons reach farther.
const Benchmark kReachGrowth("battle-thinking-growth-from-reach-1-to-16", 2, [] {
  SampleGame game;
  MakeCrowdedMap(kLongReachUnits).Write(game.folder, kStage, kKeepMap);
  const std::vector<double> slowest = TimeSlowestThinkingFrames(*game.player, {kLongReach, 1});
  return slowest[0] / slowest[1];
});

}  // namespace
}  // namespace hextale
