/*
 * Returns the rows for static, mosaic, glass, blur, shatter and interference; a row that ends
 * early takes Showcase's defaults, such as kDay and 20 frames.
 */
#include "sample/gallery/showcase.h"

namespace hextale {

std::vector<Showcase> GetNoiseShowcases() {
  using enum ShowcaseArt;
  return {
      {kEffectNoise, "Static", {20, 1, 90, 10}},
      {kEffectRandomMosaic, "Random mosaic", {20, 20, 20}},
      {kEffectGlass, "Glass", {20, 40}, kFigure, {}, 20, {-300, 0}},
      {kEffectBoxBlur, "Soft focus", {20, 16, 16, 100, 0}},
      {kEffectShatter, "Shatter", {30, 15, 200, 400, 300, 8}, kDay, {}, 30},
      {kEffectInterference, "Interference", {20, 4, 60, 3, 70, 50, 50, 4, 300}, kFigure},
  };
}

}  // namespace hextale
