/*
 * Builds the table of showcases for colour effects, a row for each with its title, its parameters
 * and, where the defaults won't do, the art and further fields.
 */
#include "sample/gallery/showcase.h"

namespace hextale {

std::vector<Showcase> GetColorShowcases() {
  using enum ShowcaseArt;
  // Fields go by position: Glow border gives an empty {} to reach its frame count of 40. In
  // Cross-fade and Overlap tint the 5 stands both in the parameters and beside kOtherFigure, so
  // change the two together.
  return {
      {kEffectTranslucent, "Translucent", {20, 50}, kFigure},
      {kEffectColorOffset, "Colour offset", {20, 70, -30, -90}},
      {kEffectGlowBorder, "Glow border", {}, kDay, {}, 40},
      {kEffectContrast, "Contrast", {20}},
      {kEffectEmboss, "Emboss", {20}},
      {kEffectCrossFade, "Cross-fade", {20, 5}, kFigure, {{5, kOtherFigure}}},
      {kEffectGradient, "Gradient", {20, -70, -90, -20, 150, 30, -40}},
      {kEffectOverlapTint,
       "Overlap tint",
       {20, 5, -120},
       kFigure,
       {{5, kOtherFigure}},
       20,
       {130, 0}},
      {kEffectAlphaProfile,
       "Alpha profile",
       {20, 1, 0, 50, 100, 100, 50, 0, 180, 280, 400, 500},
       kKeyedFigure},
      {kEffectColorBlink, "Colour blink", {20, 255, 230, 120, 3, 3}, kFigure},
      {kEffectRainbow, "Rainbow", {40, 70, 20, 0, 0, 0, 12}, kFigure, {}, 40},
      {kEffectBlotches, "Blotches", {0, 48, 1, 32, 0, 0, 800, 600, 1}, kClearPane, {}, 100},
      {kEffectLayerTint, "Layer tint", {20, 120, -40, -80, 0, 0, 0}, kFigure},
      {kEffectFlicker, "Flicker", {0, 8, 6, 2, 2, 2}, kFigure, {}, 40},
  };
}

}  // namespace hextale
