// The things that sceneries are put together from, in a view of 800 x 600. Whatever stands is
// placed by the middle of its foot.
#pragma once

#include <cstdint>

#include "sample/art/canvas.h"

namespace hextale::art {

/// Numbers for strewing things about, the same in every run.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed) {}

  double Next(double low, double high);
  Spot In(const Rect& area);

 private:
  uint32_t state_;
};

void DrawCloud(Canvas& canvas, Spot foot, double scale, Color color);
void DrawBirds(Canvas& canvas, const Rect& area, Color color);
void DrawMountains(Canvas& canvas, double foot, double height, Color color, uint32_t seed);
/// Rolling ground from about `top` to the bottom of the view.
void DrawHills(Canvas& canvas, double top, double swell, double phase, Color far, Color near);
void DrawPine(Canvas& canvas, Spot foot, double height, Color color);
void DrawOak(Canvas& canvas, Spot foot, double height, Color color);
/// Tufts with flowers among them, larger toward the bottom of the view.
void DrawGrass(Canvas& canvas, const Rect& area, int count, Color color, Color flowers);

void DrawHouse(Canvas& canvas, Spot foot, double scale, Color wall, Color roof);
void DrawTower(Canvas& canvas, Spot foot, double width, double height, Color wall, Color roof);
void DrawCastle(Canvas& canvas, Spot foot, double scale, Color wall, Color roof);
void DrawShip(Canvas& canvas, Spot waterline, double scale);
void DrawTent(Canvas& canvas, Spot foot, double scale, Color cloth);
void DrawFlame(Canvas& canvas, Spot foot, double height);
/// Hangs from `top`.
void DrawBanner(Canvas& canvas, Spot top, double scale, Color cloth);

}  // namespace hextale::art
