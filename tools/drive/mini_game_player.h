// Plays the mini games that can be played by looking at them: catch, the swap puzzle and the three
// card games. It knows their rules by itself, and takes the first move that it sees.
#pragma once

#include <optional>

#include "base/geometry.h"

namespace hextale {

class CMiniGame;
class Player;

/// Where to click in the next frame; nothing when there is no move just now.
std::optional<Point> FindMiniGameClick(const CMiniGame& game);

/// Plays the game on the mini-game screen until it is over; true when it is cleared.
bool PlayMiniGame(Player& player, int maxFrames);

}  // namespace hextale
