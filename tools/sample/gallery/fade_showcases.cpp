#include "sample/gallery/showcase.h"

namespace hextale {

std::vector<Showcase> GetFadeShowcases() {
  using enum ShowcaseArt;
  return {
      {9, "Fade layer", {20, 100, 20, 0, 0, 1, 0, 0, 800, 600, 300, 225, 200, 150}},
      {10, "Fade from colour", {20, 255}},
      {11, "Fade to colour", {20, 90, 20, 40}},
      {17, "Flash", {20, 2, 8, 255, 245, 210}},
      {28, "Iris", {20, 600, 150, 90, 700}},
      {54, "Hold colour", {20, 40, 70, 120}},
      {62, "Fill", {150, 60, 50}},
      {66, "Wait", {20}},
      {68, "Letterbox", {20, 110, 380}},
      {76, "Stretch and blur", {20, 2, 0, 0, 48, 200}},
      {88, "Fill over picture", {60, 120, 80}},
      {95, "Static fill", {200, 170, 90}},
      {103, "Box wipe", {20, 480, 50, 240, 200, 8}},
      {110, "Alpha gradient", {20}, kFigure},
      {112, "Band of light", {20, 3, 160, 40}, kFigure},
      {113, "Fill colour", {20, 110, 70, 140}},
  };
}

}  // namespace hextale
