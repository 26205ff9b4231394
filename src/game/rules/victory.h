// When the current map's battle is won or lost, as the player sees it.
#pragma once

namespace hextale {

enum class BattleOutcome { kUndecided, kVictory, kDefeat };

/// By the map's victory condition, and failing that by which side has no unit left.
BattleOutcome CheckVictory();

/// Past the turn limit, a battle that is about holding out is won and any other is lost.
BattleOutcome CheckTurnLimit();

}  // namespace hextale
