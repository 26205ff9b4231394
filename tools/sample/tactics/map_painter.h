// Paints the pictures of a battle map from its terrain and its objects.
#pragma once

#include "game/data/map_records.h"
#include "sample/art/canvas.h"

namespace hextale {

/// A hexagon whose left and right corners lie `reach` from its centre. Cells tile at kTileReach.
art::Shape CellOutline(art::Spot center, double reach, double halfHeight);
inline constexpr double kTileReach = 34;

/// Blue for the player, red for the enemy, white for nobody.
art::Color GetSideColor(int side);

art::Canvas PaintBattleMap(const stMapData& map);
art::Canvas PaintMinimap(const stMapData& map);

}  // namespace hextale
