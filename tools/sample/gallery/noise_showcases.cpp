#include "sample/gallery/showcase.h"

namespace hextale {

std::vector<Showcase> GetNoiseShowcases() {
  using enum ShowcaseArt;
  return {
      {29, "Static", {20, 1, 90, 10}},
      {43, "Random mosaic", {20, 20, 20}},
      {72, "Glass", {20, 40}, kFigure, {}, 20, {-300, 0}},
      {77, "Soft focus", {20, 16, 16, 100, 0}},
      {81, "Shatter", {30, 15, 200, 400, 300, 8}, kDay, {}, 30},
      {106, "Interference", {20, 4, 60, 3, 70, 50, 50, 4, 300}, kFigure},
  };
}

}  // namespace hextale
