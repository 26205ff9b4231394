#include "sample/gallery/showcase.h"

namespace hextale {

std::vector<Showcase> GetGeometryShowcases() {
  using enum ShowcaseArt;
  return {
      {18, "Screen shake", {20}},
      {32, "Melt", {20}},
      {36, "Shrink to rectangle", {20, 480, 60, 266, 200, 175}},
      {37, "Zoom into rectangle", {20, 400, 60, 320, 240, 75}},
      {39, "Tile scroll", {20, 40, 30}},
      {48, "Row jitter", {20, 8, 16, 2}, kFigure},
      {64, "Rotate and zoom", {20, 360, 60, 0, 0, 100, 20, 2}, kMaskedDay},
      {65, "Zoom", {20, 0, 0, 100, 100, 20, 140, 0, 0, 2, 100, 30}, kMaskedDay},
      {67, "Perspective tilt", {20, 0, 170, 100, 100, 0, 0, 0}},
      {74, "Zoom blur", {20, 400, 300, 125, 101, 50}},
      {82,
       "Perspective plane",
       {9999, 300, 200, 600, 200, 100, 400, 100, 1, 1, -90, -60, 20},
       kCells,
       {},
       40},
      {84, "Centre band", {20, 240}, kDay, {{13, kNight}}},
      {86, "Slice and slide", {20, 30, 80, 400, 300, 2, 3, 75}, kMaskedDay},
      {91, "Waterfall", {9999, 272, 60, 480, -1, 600, 20}, kCells, {}, 40},
      {94, "Wrap scroll", {0, -20}, kDay, {}, 40},
      {100, "Layer shake", {40, 40, 24, 13, 21, 0, 0, 1, 0, 0, 0, 1, 100}, kDay, {}, 40},
      {102, "Tile zoom", {40, 2, 130, 15, -2, 400, 300, 0, 30}, kCells, {}, 40},
      {105, "Swirl", {20}, kMaskedDay},
  };
}

}  // namespace hextale
