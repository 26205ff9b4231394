/*
 * Builds the table of showcases for fades, fills and similar effects, with a title and parameters
 * for each.
 */
#include "sample/gallery/showcase.h"

namespace hextale {

std::vector<Showcase> GetFadeShowcases() {
  using enum ShowcaseArt;
  // Fourteen rows end after the parameters and leave the rest to the defaults of Showcase; Alpha
  // gradient and Band of light name kFigure as well. The parameter lists differ in length from
  // effect to effect, so they can't be swapped between rows.
  return {
      {kEffectFadeLayer, "Fade layer", {20, 100, 20, 0, 0, 1, 0, 0, 800, 600, 300, 225, 200, 150}},
      {kEffectFadeFromColor, "Fade from colour", {20, 255}},
      {kEffectFadeToColor, "Fade to colour", {20, 90, 20, 40}},
      {kEffectFlash, "Flash", {20, 2, 8, 255, 245, 210}},
      {kEffectIris, "Iris", {20, 600, 150, 90, 700}},
      {kEffectHoldColor, "Hold colour", {20, 40, 70, 120}},
      {kEffectFill, "Fill", {150, 60, 50}},
      {kEffectWait, "Wait", {20}},
      {kEffectLetterbox, "Letterbox", {20, 110, 380}},
      {kEffectStretchBlur, "Stretch and blur", {20, 2, 0, 0, 48, 200}},
      {kEffectFillOverPicture, "Fill over picture", {60, 120, 80}},
      {kEffectStaticFill, "Static fill", {200, 170, 90}},
      {kEffectBoxWipe, "Box wipe", {20, 480, 50, 240, 200, 8}},
      {kEffectAlphaGradient, "Alpha gradient", {20}, kFigure},
      {kEffectBandSweep, "Band of light", {20, 3, 160, 40}, kFigure},
      {kEffectFillColor, "Fill colour", {20, 110, 70, 140}},
  };
}

}  // namespace hextale
