/*
 * Decides the battle from the map's victory type and count, using the unit table and the counts of
 * unit_rules. CheckVictory judges the present state, while CheckTurnLimit looks at the turn number
 * and the victory type alone. Neither changes anything.
 */
#include "game/rules/victory.h"

#include <algorithm>

#include "game/data/game_tables.h"
#include "game/rules/unit_rules.h"

namespace hextale {
namespace {

int CountUnitsLeft(int side) { return CountSideUnits(side).alive; }

int CountLostCommanders(int side) {
  return std::ranges::count_if(Tables().battleUnits, [&](const stUnit& unit) {
    return unit.IsSide(side) && !unit.IsAlive() && unit.GetCharacter().IsCommander();
  });
}

/// Whether the side has lost by the map's own condition.
bool IsBeaten(int side) {
  const stMapInfo& info = Tables().map.info;
  // A victory type is worded from the player's view, so each rule has two names. With victoryCount
  // 3, kReduceEnemies beats the enemy at 3 units left, and kKeepUnits beats the player at 3 left.
  const auto isAbout = [&](VictoryType forEnemy, VictoryType forPlayer) {
    return info.victoryType == (side == kEnemySide ? forEnemy : forPlayer);
  };
  if (isAbout(VictoryType::kReduceEnemies, VictoryType::kKeepUnits)) {
    return CountUnitsLeft(side) <= info.victoryCount;
  }
  if (isAbout(VictoryType::kTakeBases, VictoryType::kKeepBases)) {
    return CountSideBases(side) <= info.victoryCount;
  }
  if (isAbout(VictoryType::kDefeatCommanders, VictoryType::kKeepCommanders)) {
    return CountLostCommanders(side) >= info.victoryCount;
  }
  // Types outside these pairs, such as kSurvive, beat neither side here and leave the decision to
  // the units left and the turn limit.
  return false;
}

}  // namespace

BattleOutcome CheckVictory() {
  // The order settles ties: if both sides meet their losing condition at once, the player wins,
  // but if both merely run out of units, the player loses.
  if (IsBeaten(kEnemySide)) return BattleOutcome::kVictory;
  if (IsBeaten(kPlayerSide) || CountUnitsLeft(kPlayerSide) == 0) return BattleOutcome::kDefeat;
  return CountUnitsLeft(kEnemySide) == 0 ? BattleOutcome::kVictory : BattleOutcome::kUndecided;
}

BattleOutcome CheckTurnLimit() {
  const stMapInfo& info = Tables().map.info;
  // The limit's own turn is still played: with a limit of 10, turn 10 is undecided and turn 11
  // ends the battle.
  if (Tables().system.turn <= info.turnLimit) return BattleOutcome::kUndecided;
  const bool heldOut = info.victoryType == VictoryType::kKeepUnits ||
                       info.victoryType == VictoryType::kKeepCommanders ||
                       info.victoryType == VictoryType::kSurvive;
  return heldOut ? BattleOutcome::kVictory : BattleOutcome::kDefeat;
}

}  // namespace hextale
