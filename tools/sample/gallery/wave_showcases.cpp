/*
 * Returns the rows for haze, ripples, reflections and other waves, each shown for 40 frames so
 * that the movement can be followed.
 */
#include "sample/gallery/showcase.h"

namespace hextale {

std::vector<Showcase> GetWaveShowcases() {
  using enum ShowcaseArt;
  // Rows with kFigure bend a masked figure over the night backdrop. The ripple alone needs a side
  // picture, whose layer, 13, also stands among its arguments.
  return {
      {kEffectHeatHaze, "Heat haze", {9999, 0, 600, 10}, kDay, {}, 40},
      {kEffectScreenWave, "Screen wave", {40}, kDay, {}, 40},
      {kEffectReflection, "Reflection", {0, 380}, kDay, {}, 40},
      {kEffectRipple,
       "Ripple",
       {40, 13, 400, 300, 24, 50, 14, 8, 40, 100, 0, 15, 220},
       kDay,
       {{13, kNight}},
       40},
      {kEffectWindingBand,
       "Winding band",
       {40, 30, 128, 192, 255, 300, 300, 30, 43, 420, 350, 60, 60, 900, 60},
       kDay,
       {},
       40},
      {kEffectSway, "Sway", {9999, 40, 60, 60}, kFigure, {}, 40},
      {kEffectWaterSurface,
       "Water surface",
       {40, 0, 600, 500, 100, 1, 12, 5, 100, 6},
       kDay,
       {},
       40},
      {kEffectLayerWave, "Layer wave", {40, 40, 10, 150, 0, 0, 30, 100}, kFigure, {}, 40},
  };
}

}  // namespace hextale
