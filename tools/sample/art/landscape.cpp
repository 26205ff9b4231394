/*
 * Draws the stock pieces of a landscape as filled and stroked vector paths. A standing piece moves
 * the origin to its foot and scales the canvas through Canvas::Place, so its path can be written
 * in fixed units; the placing lasts as long as the returned Scope. Within a piece, later fills
 * cover earlier ones, so parts go from back to front. Castle, ship and banner are built from other
 * pieces, whose placings nest. Scatter supplies repeatable numbers wherever things are strewn.
 */
#include "sample/art/landscape.h"

#include <cmath>

#include "sample/art/ornaments.h"

namespace hextale::art {
namespace {

// Hills and mountains span this view whatever the canvas measures; DrawScenery scales the view to
// its target.
constexpr int kViewWidth = 800;
constexpr int kViewHeight = 600;
constexpr Color kLamplight = kGold.Lighter(0.35);

}  // namespace

// A linear congruential step that relies on uint32_t wrapping at 2^32. Only the upper 24 bits are
// used, as the low bits of such a generator repeat quickly. The result can equal `low` but stays
// below `high`: seed 0 between 0 and 1 first gives about 0.236.
double Scatter::Next(double low, double high) {
  state_ = state_ * 1664525 + 1013904223;
  return low + (high - low) * (state_ >> 8) / (1 << 24);
}

// Braces evaluate left to right, so x always takes the first number and y the second.
Spot Scatter::In(const Rect& area) {
  return {Next(area.x, area.x + area.w), Next(area.y, area.y + area.h)};
}

void DrawCloud(Canvas& canvas, Spot foot, double scale, Color color) {
  const Canvas::Scope scope = canvas.Place(foot, scale);
  canvas.Fill(
      Path("M -100 0 C -104 -16 -84 -26 -68 -20 C -68 -46 -34 -54 -20 -38 C -8 -70 42 -64 46 -32 "
           "C 62 -40 80 -30 80 -16 C 98 -18 108 -8 104 0 Z"),
      Paint::Vertical(-50, 6, {color, color.Faded(0.55)}));
}

void DrawBirds(Canvas& canvas, const Rect& area, Color color) {
  // Seeded by the left edge, so flocks that start at the same x share a pattern.
  Scatter scatter(area.x);
  for (int i = 0; i < 5; ++i) {
    const Canvas::Scope scope = canvas.Place(scatter.In(area), 0.6 + i * 0.12);
    canvas.Stroke(Path("M -11 -2 C -7 -7 -2 -5 0 0 C 2 -5 7 -7 11 -2"), color, 1.8);
  }
}

void DrawMountains(Canvas& canvas, double foot, double height, Color color, uint32_t seed) {
  Scatter scatter(seed);
  // Each peak reaches 60 to 100% of `height`: 75 to 125 pixels for 125. The outline also runs 30
  // units below `foot`, so callers paint ground or water over it afterwards.
  for (double x = -30; x < kViewWidth + 100; x += scatter.Next(90, 170)) {
    const Canvas::Scope scope = canvas.Place({x, foot}, height * scatter.Next(0.6, 1) / 100);
    canvas.Fill(Path("M -150 30 L -62 -48 -44 -52 0 -100 34 -64 52 -60 150 30 Z"), color);
    canvas.Fill(Path("M 0 -100 L 34 -64 52 -60 150 30 30 30 2 -26 12 -56 Z"), color.Darker(0.1));
    canvas.Fill(Path("M 0 -100 L 26 -72 12 -76 4 -64 -8 -76 -28 -69 Z"), color.Lighter(0.55));
  }
}

void DrawHills(Canvas& canvas, double top, double swell, double phase, Color far, Color near) {
  // The outline takes the two bottom corners first, then the crest from left to right, and closes
  // down the right side. The two waves together stray at most 1.35 times `swell` from `top`: for
  // 385 and 12, about 16 pixels either way.
  std::vector<Spot> outline{{kViewWidth, kViewHeight}, {0, kViewHeight}};
  for (double x = 0; x <= kViewWidth; x += 10) {
    outline.push_back(
        {x, top + swell * (std::sin(x / 150 + phase) + 0.35 * std::sin(x / 67 + 2 * phase))});
  }
  canvas.Fill(Polygon(outline), Paint::Vertical(top - swell, top + 170, {far, near}));
}

void DrawPine(Canvas& canvas, Spot foot, double height, Color color) {
  const Canvas::Scope scope = canvas.Place(foot, height / 100);
  canvas.Fill(Box({-3, -16, 6, 18}), color.Darker(0.45));
  canvas.Fill(
      Path("M 0 -100 L 15 -68 8 -69 22 -40 13 -41 29 -11 -29 -11 -13 -41 -22 -40 -8 -69 -15 -68 Z"),
      color);
  // Repeats the right half of the outline, as the shaded side.
  canvas.Fill(Path("M 0 -100 L 15 -68 8 -69 22 -40 13 -41 29 -11 4 -11 Z"), color.Darker(0.2));
}

void DrawOak(Canvas& canvas, Spot foot, double height, Color color) {
  const Canvas::Scope scope = canvas.Place(foot, height / 100);
  canvas.Fill(Ellipse({6, 0}, 32, 4), kInk.Faded(0.18));
  canvas.Fill(Path("M -9 1 C -3 -10 -3 -30 -10 -50 L 10 -50 C 3 -30 4 -10 10 1 Z"),
              kWood.Mixed(color, 0.2));
  const Spot clumps[] = {{22, -48}, {-22, -47}, {0, -52}, {20, -68}, {-20, -68}, {-1, -80}};
  // Each pass covers all clumps before the next begins, so they merge into one crown. The lit
  // circles are smaller and shifted up and left, which leaves a dark rim 8 units wide below and 6
  // on the right, but none on top.
  for (const Spot clump : clumps) canvas.Fill(Circle(clump, 20), color.Darker(0.22));
  for (const Spot clump : clumps) canvas.Fill(Circle(clump + Spot(-2, -4), 16), color);
  for (const Spot clump : clumps)
    canvas.Fill(Ellipse(clump + Spot(-6, -11), 8, 5), color.Mixed(kMeadow, 0.45));
}

void DrawGrass(Canvas& canvas, const Rect& area, int count, Color color, Color flowers) {
  const Shape tuft = Path("M -6 0 L -10 -11 -3 -4 -1 -16 2 -4 9 -12 6 0 Z");
  Scatter scatter(count);
  for (int i = 0; i < count; ++i) {
    const Spot foot = scatter.In(area);
    // `area` must lie below y = 330, where the scale is zero. A tuft at 455 is drawn at 0.57, one
    // at 550 at full size.
    const Canvas::Scope scope = canvas.Place(foot, (foot.y - 330) / 220);
    canvas.Fill(tuft, color);
    if (i % 3 == 0) canvas.Fill(Star({-1, -17}, 4.5, 5, 0.65), flowers);
  }
}

void DrawHouse(Canvas& canvas, Spot foot, double scale, Color wall, Color roof) {
  const Canvas::Scope scope = canvas.Place(foot, scale);
  canvas.Fill(Box({10, -44, 40, 44}), wall.Darker(0.25));
  // Drawn before the roof, which hides the chimney's lower end.
  canvas.Fill(Box({22, -88, 9, 20}), wall.Darker(0.4));
  canvas.Fill(Path("M -46 0 L -46 -44 -18 -76 10 -44 10 0 Z"), wall);
  canvas.Stroke(Path("M -45 -42 L 9 -42 M -45 -42 L -45 -1 M 9 -42 L 9 -1 M -18 -72 L -18 -42"),
                wall.Darker(0.5), 2);
  canvas.Fill(Path("M -18 -80 L 26 -80 57 -40 13 -40 -18 -74 -48 -40 -53 -41 Z"), roof);
  canvas.Fill(Path("M -38 0 L -38 -20 C -38 -29 -24 -29 -24 -20 L -24 0 Z"), wall.Darker(0.6));
  for (const int x : {-13, 24})
    canvas.Draw(Box({x, -30, 12, 13}), kLamplight, wall.Darker(0.55), 1.5);
}

void DrawTower(Canvas& canvas, Spot foot, double width, double height, Color wall, Color roof) {
  // The origin is the top of the shaft and 40 units make the width, so roof and window keep their
  // proportions and only the shaft's length varies. Width 54 and height 185 give scale 1.35 and
  // length 137. `height` leaves out the roof and flagpole, which rise another 74 units.
  const Canvas::Scope scope = canvas.Place(foot + Spot(0, -height), width / 40);
  const int length = static_cast<int>(height * 40 / width);
  canvas.Fill(Box({-20, 0, 40, length}),
              Paint::Linear({-12, 0}, {20, 0}, {wall, wall.Darker(0.3)}));
  canvas.Fill(Box({-23, 0, 46, 7}), wall.Darker(0.2));
  canvas.Stroke(Line({0, -50}, {0, -74}), roof.Darker(0.4), 1.5);
  canvas.Fill(Path("M 0 -74 C 8 -76 14 -68 24 -70 C 14 -62 8 -66 0 -63 Z"), kCrimson);
  canvas.Fill(Path("M -27 1 C -12 -16 -5 -36 0 -56 C 5 -36 12 -16 27 1 Z"),
              Paint::Linear({-14, 0}, {20, 0}, {roof, roof.Darker(0.35)}));
  canvas.Fill(RoundedBox({-5, 18, 8, 16}, 4), kLamplight);
}

void DrawCastle(Canvas& canvas, Spot foot, double scale, Color wall, Color roof) {
  const Canvas::Scope scope = canvas.Place(foot, scale);
  DrawTower(canvas, {0, 0}, 54, 185, wall, roof);
  DrawTower(canvas, {-56, 0}, 38, 135, wall, roof);
  DrawTower(canvas, {58, 0}, 36, 148, wall, roof);
  // The merlons join the wall in one shape, so a single gradient runs over both; they reach one
  // unit into it to leave no seam. The wall hides the feet of the three towers behind, and the
  // corner towers then cover its ends.
  Shape battlements = Box({-120, -62, 240, 62});
  for (int x = -116; x < 116; x += 18) battlements += Box({x, -71, 11, 10});
  canvas.Fill(battlements, Paint::Vertical(-70, 0, {wall.Lighter(0.15), wall.Darker(0.2)}));
  for (const double x : {-120, 120}) DrawTower(canvas, {x, 0}, 40, 92, wall, roof);
  canvas.Fill(Path("M -17 0 L -17 -24 C -17 -46 17 -46 17 -24 L 17 0 Z"), wall.Darker(0.65));
  for (const double x : {-56, 56}) DrawBanner(canvas, {x, -56}, 0.22, roof);
}

void DrawShip(Canvas& canvas, Spot waterline, double scale) {
  const Canvas::Scope scope = canvas.Place(waterline, scale);
  const Paint sailcloth = Paint::Linear({-70, 0}, {70, 0}, {kCream, kParchment.Darker(0.1)});
  canvas.Fill(Ellipse({0, 4}, 105, 9), kNight.Faded(0.25));
  canvas.Stroke(Path("M -140 -58 L -4 -205 100 -56"), kWood.Darker(0.4), 1);
  canvas.Stroke(Path("M -4 -20 L -4 -218 M -90 -36 L -140 -58"), kWood.Darker(0.3), 5);
  canvas.Fill(Path("M -4 -218 L 36 -210 -4 -202 Z"), kCrimson);
  canvas.Fill(Path("M -130 -60 L -50 -152 C -70 -110 -72 -84 -68 -56 Z"), sailcloth);
  canvas.Fill(Path("M -48 -184 L 50 -188 C 34 -140 40 -96 64 -58 C 20 -68 -20 -66 -54 -54 C -72 "
                   "-96 -68 -144 -48 -184 Z"),
              sailcloth);
  DrawEmblem(canvas, {-11, -122}, 28);
  // The hull comes after mast and sails, because it hides the foot of the mast.
  canvas.Fill(Path("M -108 -44 C -50 -26 20 -28 56 -34 L 58 -54 108 -58 C 106 -30 98 -10 84 3 L "
                   "-70 3 C -88 -8 -100 -24 -108 -44 Z"),
              Paint::Vertical(-50, 0, {kWood.Lighter(0.1), kWood.Darker(0.4)}));
  canvas.Stroke(Path("M -98 -30 C -40 -14 40 -16 101 -30"), kGold, 2.5);
}

void DrawTent(Canvas& canvas, Spot foot, double scale, Color cloth) {
  const Canvas::Scope scope = canvas.Place(foot, scale);
  canvas.Stroke(Line({0, -110}, {0, -146}), kWood, 3);
  canvas.Fill(Path("M 0 -146 L 32 -138 0 -129 Z"), kRoyal);
  canvas.Fill(Path("M -84 0 L -70 -58 70 -58 84 0 C 30 9 -30 9 -84 0 Z"), cloth.Darker(0.2));
  canvas.Fill(Path("M -26 6 C -12 -14 -4 -36 0 -56 C 4 -36 12 -14 26 6 Z"),
              Paint::Vertical(-56, 6, {kWood, kGold}));
  canvas.Fill(Path("M -78 -56 C -40 -72 -14 -94 0 -118 C 14 -94 40 -72 78 -56 Z"), cloth);
  // Six scallops, each 26 wide and 26 apart, fill the eaves exactly from -78 to 78.
  for (double x = -65; x < 70; x += 26) canvas.Fill(Ellipse({x, -55}, 13, 7), kRoyal.Darker(0.25));
}

void DrawFlame(Canvas& canvas, Spot foot, double height) {
  const Shape tongue = Path(
      "M 0 0 C -44 0 -36 -36 -22 -58 C -20 -48 -16 -44 -12 -42 C -16 -66 -6 -84 6 -100 "
      "C 4 -78 22 -66 20 -48 C 25 -51 27 -56 28 -60 C 40 -30 36 0 0 0 Z");
  canvas.Glow(foot + Spot(0, -height * 0.4), height * 2.2, kEmber.Faded(0.55));
  // Three tongues share one foot, each 0.64 times the last: 100, 64 and 41 high. The scope ends
  // with each pass, so the scales don't multiply. The glow is drawn before `height` shrinks.
  for (const Color color : {kEmber, kGold, kCream}) {
    const Canvas::Scope scope = canvas.Place(foot, height / 100);
    canvas.Fill(tongue, color);
    height *= 0.64;
  }
}

void DrawBanner(Canvas& canvas, Spot top, double scale, Color cloth) {
  const Canvas::Scope scope = canvas.Place(top, scale);
  canvas.Draw(Path("M -42 0 L 42 0 42 160 0 190 -42 160 Z"),
              Paint::Vertical(0, 190, {cloth, cloth.Darker(0.35)}), kGold, 3);
  // The rod goes over the cloth's upper edge.
  canvas.Stroke(Line({-52, 0}, {52, 0}), kWood.Darker(0.3), 7);
  DrawEmblem(canvas, {0, 84}, 32, cloth.Darker(0.3));
}

}  // namespace hextale::art
