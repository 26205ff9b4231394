// What the stage card, the conditions popup and the result say about a battle.
#pragma once

#include <array>
#include <string>

#include "base/geometry.h"

namespace hextale {

class GamePictures;
struct stMapInfo;

/// How the battle is won and how it is lost, a line each, as game text.
std::string FormatConditions(const stMapInfo& info);

/// A side's units alive, its units destroyed, the sum of the two, and its bases.
inline constexpr int kTallyColumnCount = 4;
using SideTally = std::array<int, kTallyColumnCount>;
/// The player's and the enemy's.
using BattleTally = std::array<SideTally, 2>;

BattleTally TallyBattle();

/// Draws one of the four figures: the player's at `at`, and the enemy's `rowStep` below.
void DrawTallyColumn(const GamePictures& pictures, const BattleTally& tally, int column, Point at,
                     int rowStep);

}  // namespace hextale
