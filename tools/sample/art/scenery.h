#pragma once

#include "sample/art/canvas.h"

namespace hextale::art {

enum class Scenery { kCastleTown, kMeadowRoad, kForest, kHarbour, kNightCamp, kWarRoom };
inline constexpr int kSceneryCount = 6;

/// Fills `area`, cropping the 4:3 view where the shape differs.
void DrawScenery(Canvas& canvas, const Rect& area, Scenery scenery);
Canvas MakeScenery(Scenery scenery, Size size = {800, 600});

}  // namespace hextale::art
