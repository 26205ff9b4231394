#pragma once

#include <string>

#include "base/geometry.h"

namespace hextale {

class CSettingsView;

/// The size of the window's inside, from the list `mainControl`.
Size GetWindowSize(const CSettingsView& mainControl);

/// The window's title with the game's version, as far as the settings want it shown.
std::string GetWindowTitle(const CSettingsView& mainControl, const CSettingsView& game);

/// Whether the processor and the desktop will do, or the player wants to try anyway.
bool CheckMachine(const CSettingsView& mainControl);

/// False, after a box, when the game is running already.
bool CheckSingleInstance(const CSettingsView& mainControl);

}  // namespace hextale
