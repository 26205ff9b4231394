/*
 * Builds a table of showcases for colour effects in which plain numbers choose the effects, in
 * rising order.
 */
#include "sample/gallery/showcase.h"

namespace hextale {

std::vector<Showcase> GetColourShowcases() {
  using enum ShowcaseArt;
  // Just the title tells a reader which effect a number means, so number, title and parameters
  // have to be moved as one. Rainbow repeats its first parameter, 40, as the frame count.
  return {
      {8, "Translucent", {20, 50}, kFigure},
      {20, "Colour offset", {20, 70, -30, -90}},
      {26, "Glow border", {}, kDay, {}, 40},
      {31, "Contrast", {20}},
      {33, "Emboss", {20}},
      {40, "Cross-fade", {20, 5}, kFigure, {{5, kOtherFigure}}},
      {50, "Gradient", {20, -70, -90, -20, 150, 30, -40}},
      {78, "Overlap tint", {20, 5, -120}, kFigure, {{5, kOtherFigure}}, 20, {130, 0}},
      {80, "Alpha profile", {20, 1, 0, 50, 100, 100, 50, 0, 180, 280, 400, 500}, kKeyedFigure},
      {90, "Colour blink", {20, 255, 230, 120, 3, 3}, kFigure},
      {96, "Rainbow", {40, 70, 20, 0, 0, 0, 12}, kFigure, {}, 40},
      {97, "Blotches", {0, 48, 1, 32, 0, 0, 800, 600, 1}, kClearPane, {}, 100},
      {99, "Layer tint", {20, 120, -40, -80, 0, 0, 0}, kFigure},
      {109, "Flicker", {0, 8, 6, 2, 2, 2}, kFigure, {}, 40},
  };
}

}  // namespace hextale
