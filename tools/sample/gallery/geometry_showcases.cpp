/*
 * Builds the table of showcases for effects that move, bend or scale the picture, with a title and
 * parameters for each.
 */
#include "sample/gallery/showcase.h"

namespace hextale {

std::vector<Showcase> GetGeometryShowcases() {
  using enum ShowcaseArt;
  // Where the first parameter is 9999 or 0, as in Perspective plane, Waterfall and Wrap scroll,
  // the row gives a frame count of 40 apart from it. Layer shake and Tile zoom have 40 in both
  // places. The {} before the count holds the place of the extra art, which Centre band uses to
  // add kNight, so it can't be left out.
  return {
      {kEffectScreenShake, "Screen shake", {20}},
      {kEffectMelt, "Melt", {20}},
      {kEffectShrinkToRect, "Shrink to rectangle", {20, 480, 60, 266, 200, 175}},
      {kEffectZoomIntoRect, "Zoom into rectangle", {20, 400, 60, 320, 240, 75}},
      {kEffectTileScroll, "Tile scroll", {20, 40, 30}},
      {kEffectRowJitter, "Row jitter", {20, 8, 16, 2}, kFigure},
      {kEffectRotateZoom, "Rotate and zoom", {20, 360, 60, 0, 0, 100, 20, 2}, kMaskedDay},
      {kEffectZoom, "Zoom", {20, 0, 0, 100, 100, 20, 140, 0, 0, 2, 100, 30}, kMaskedDay},
      {kEffectPerspectiveTilt, "Perspective tilt", {20, 0, 170, 100, 100, 0, 0, 0}},
      {kEffectZoomBlur, "Zoom blur", {20, 400, 300, 125, 101, 50}},
      {kEffectPerspectivePlane,
       "Perspective plane",
       {9999, 300, 200, 600, 200, 100, 400, 100, 1, 1, -90, -60, 20},
       kCells,
       {},
       40},
      {kEffectCenterBand, "Centre band", {20, 240}, kDay, {{13, kNight}}},
      {kEffectSliceSlide, "Slice and slide", {20, 30, 80, 400, 300, 2, 3, 75}, kMaskedDay},
      {kEffectVerticalScroll, "Waterfall", {9999, 272, 60, 480, -1, 600, 20}, kCells, {}, 40},
      {kEffectWrapScroll, "Wrap scroll", {0, -20}, kDay, {}, 40},
      {kEffectLayerShake,
       "Layer shake",
       {40, 40, 24, 13, 21, 0, 0, 1, 0, 0, 0, 1, 100},
       kDay,
       {},
       40},
      {kEffectTileZoom, "Tile zoom", {40, 2, 130, 15, -2, 400, 300, 0, 30}, kCells, {}, 40},
      {kEffectSwirl, "Swirl", {20}, kMaskedDay},
  };
}

}  // namespace hextale
