// Plays the tactics game's battles through a Player.
#pragma once

#include <span>

#include "game/data/unit_records.h"

namespace hextale {

class Player;

/// Does what the headquarters' automatic sortie does, from whatever screen the game is on: the
/// map's allies fight alone. The stage card is showing afterwards.
void StartBattle(Player& player, int stage, int map);

/// Does what the headquarters' sortie does when those companies (numbers from 1) march out, each to
/// the next of the map's deployment points, and the map's allies join them. The stage card is
/// showing afterwards. False, and no battle begun, when a company has no units or no point is left.
bool StartSortie(Player& player, int stage, int map, std::span<const int> companies);

/// Runs frames, clicking dialogues away, until the map takes the player's next click; false when it
/// did not within `maxFrames`, or the battle is over.
bool WaitForOrders(Player& player, int maxFrames);

/// Scrolls the cell to the middle of the screen and clicks it.
void ClickCell(Player& player, Cell cell);

/// Clicks the turn's orders as a rash beginner would: each unit that is ready gets as close to an
/// enemy as it can, and attacks if that is possible. Stops when the battle is over.
void Charge(Player& player);

/// Clicks the button, and waits for the next turn or the end of the battle; false when the map has
/// no such button.
bool EndTurn(Player& player);

}  // namespace hextale
