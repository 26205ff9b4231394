#pragma once

#include <SDL.h>

namespace hextale {

/// The engine's number for a key; 0 for one that it does not know.
int ToVirtualKey(const SDL_Keysym& key);

}  // namespace hextale
