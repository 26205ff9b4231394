// Plays the tactics game's battles through a Player.
#pragma once

#include "game/data/unit_records.h"

namespace hextale {

class Player;

/// Does what the headquarters' automatic sortie does, from whatever screen the game is on: the
/// map's allies fight alone. The stage card is showing afterwards.
void StartBattle(Player& player, int stage, int map);

/// Runs frames, clicking dialogues away, until the map takes the player's next click; false when it
/// did not within `maxFrames`.
bool WaitForOrders(Player& player, int maxFrames);

/// Scrolls the cell to the middle of the screen and clicks it.
void ClickCell(Player& player, Cell cell);

}  // namespace hextale
