// How the sample shares the battle screen out. Fights happen between the two side columns.
#pragma once

#include "base/geometry.h"

namespace hextale::battle_screen {

inline constexpr int kColumnWidth = 172;

/// Has room for a map of 30 x 20 cells.
inline constexpr Rect kMinimap{0, 0, kColumnWidth, 124};
inline constexpr Rect kTerrainPanel{0, 124, kColumnWidth, 60};
inline constexpr Rect kMapPanel{176, 0, 380, 40};
inline constexpr Rect kPlayerPanel{0, 256, kColumnWidth, 344};
inline constexpr Rect kEnemyPanel{628, 256, kColumnWidth, 344};
inline constexpr Rect kPlayerSpeech{174, 392, 452, 100};
inline constexpr Rect kEnemySpeech{174, 496, 452, 100};
inline constexpr Rect kConditionsPopup{200, 140, 400, 280};

/// For the map's buttons. The system button also serves the unit list, whose grid begins at y 79.
inline constexpr Rect kButtons{628, 0, kColumnWidth, 256};
/// Under the conditions popup and under the unit list's grid.
inline constexpr Rect kCloseButton{340, 440, 120, 34};

}  // namespace hextale::battle_screen
