/*
 * Draws whole figures and portraits from a table of designs, painting from back to front: cape,
 * back hair, body, head. The public calls that take a Figure look up its design; figures and
 * portraits then share DrawWholeFigure and differ in how they place it and in the ground and frame
 * that a portrait adds. The drawing code works in a space 400 wide and 600 high, which Canvas
 * scales to the area asked for. DrawPiece gives the parts a common shading and outline, and the
 * head's code uses it too.
 */
#include "sample/art/figures.h"

#include <algorithm>

#include "sample/art/figure_design.h"
#include "sample/art/ornaments.h"

namespace hextale::art {
namespace {

constexpr double kFigureHeight = 600;
// A square portrait shows this many units each way around x 0 and kPortraitCenterY: y from 37 to
// 267, which is the head and the shoulders.
constexpr double kPortraitSide = 230;
constexpr double kPortraitCenterY = 152;

// Indexed by Figure, so the order has to match that enum. The last two numbers are the build and
// the eye size.
constexpr FigureDesign kDesigns[kFigureCount] = {
    {"Rowan", kSkin, kSea, kWood, Hairstyle::kTousled, Headwear::kNone, Outfit::kArmour, kRoyal,
     kNavy, kSteel, Prop::kSword, 1.0, 0.88},
    {"Elin", kSkin.Lighter(0.25), kRoyal, kGold.Lighter(0.3), Hairstyle::kLong, Headwear::kTiara,
     Outfit::kGown, kSea.Lighter(0.15), kCream, kCream, Prop::kNone, 0.84, 1.1},
    {"Wren", kSkin, kLeaf, kEmber.Mixed(kCrimson, 0.4), Hairstyle::kPonytail, Headwear::kFeather,
     Outfit::kJerkin, kLeaf, kPine, kWood.Lighter(0.15), Prop::kBow, 0.86, 1.0},
    {"Maren", kSkin.Mixed(kWood, 0.35), kGold, kSteel.Mixed(kPlum, 0.2), Hairstyle::kBob,
     Headwear::kPointedHat, Outfit::kGown, kPlum.Lighter(0.12), kPlum.Darker(0.25), kNavy,
     Prop::kStaff, 0.84, 1.05},
    {"Bram", kSkin.Mixed(kWood, 0.2), kWood, kStone.Lighter(0.35), Hairstyle::kBearded,
     Headwear::kNone, Outfit::kArmour, kGold.Mixed(kWood, 0.5), kWood.Darker(0.25), kStone,
     Prop::kSpear, 1.14, 0.62},
    {"Corvin", kSkin.Lighter(0.2), kCrimson, kNavy.Darker(0.3), Hairstyle::kSwept, Headwear::kNone,
     Outfit::kArmour, kCrimson, kCrimson.Darker(0.45), kStone.Darker(0.5), Prop::kSword, 1.02, 0.7},
};

const FigureDesign& DesignOf(Figure figure) { return kDesigns[static_cast<int>(figure)]; }

// The neck's ends are later covered by the chin and the clothes. The gown and the legs run on to y
// 610, beyond the figure's 600, so that DrawFigure's clip cuts off their lower outline.
void DrawTorso(Canvas& canvas, const FigureDesign& design) {
  DrawPiece(canvas, Path("M -19 200 L -22 262 22 262 19 200 Z"), design.skin.Mixed(kCrimson, 0.15));
  if (design.outfit == Outfit::kGown) {
    DrawPiece(canvas,
              Path("M -54 400 C -100 460 -130 530 -146 610 L 146 610 C 130 530 100 460 54 400 Z"),
              design.cloth);
    canvas.Draw(Path("M -16 410 C -36 470 -52 540 -60 610 L 60 610 C 52 540 36 470 16 410 Z"),
                design.trim, kGold, 4);
  } else {
    OnBothSides(canvas, [&] {
      DrawPiece(canvas, Path("M 4 500 L 14 610 70 610 74 500 Z"), kInk.Lighter(0.18));
    });
    DrawPiece(canvas,
              Path("M -58 405 C -72 450 -82 500 -86 545 L -12 556 0 500 12 556 86 545 C 82 500 72 "
                   "450 58 405 Z"),
              design.cloth);
    canvas.Stroke(Path("M -83 537 L -16 547 M 83 537 L 16 547"), kGold, 4);
  }
  DrawPiece(
      canvas,
      Path("M -24 240 C -40 254 -70 254 -82 274 L -55 412 55 412 82 274 C 70 254 40 254 24 240 "
           "C 14 262 -14 262 -24 240 Z"),
      design.cloth);
}

void DrawOutfit(Canvas& canvas, const FigureDesign& design) {
  switch (design.outfit) {
    case Outfit::kArmour:
      DrawPiece(canvas,
                Path("M -62 270 C -30 280 30 280 62 270 C 72 320 62 360 50 384 L 0 398 -50 384 C "
                     "-62 360 -72 320 -62 270 Z"),
                design.trim);
      DrawEmblem(canvas, {0, 332}, 27, design.cloth);
      break;
    case Outfit::kGown:
      canvas.Draw(Path("M -38 268 C -20 286 20 286 38 268 L 16 406 -16 406 Z"), design.trim, kGold,
                  4);
      canvas.Stroke(Path("M -22 318 L 20 340 -16 362 13 384 M 22 318 L -20 340 16 362 -13 384"),
                    kGold, 2);
      break;
    case Outfit::kJerkin:
      OnBothSides(canvas, [&] {
        DrawPiece(canvas, Path("M 30 256 L 66 266 56 410 8 410 10 320 Z"), design.trim);
      });
      // Outside OnBothSides, so that the strap crosses the chest one way only.
      DrawPiece(canvas, Path("M -64 272 L -48 262 58 388 52 406 Z"), kWood.Darker(0.3));
      break;
  }
  // The belt, from y 400 to 420, hides the seam where the upper body ends at 412.
  DrawPiece(canvas, RoundedBox({-60, 400, 120, 20}, 5),
            design.outfit == Outfit::kGown ? kGold : kWood.Darker(0.2));
  DrawPiece(canvas, Hexagon({0, 410}, 15), kGold);
}

// Props aren't mirrored and so are held on the right of the picture only. They pass through the
// place where DrawBody then puts the hand, y 477 to 514: the sword's grip runs from 462 to 518,
// with the blade pointing down.
void DrawProp(Canvas& canvas, Prop prop) {
  switch (prop) {
    case Prop::kNone:
      break;
    case Prop::kSword:
      DrawPiece(canvas, Path("M 86 520 L 106 520 106 610 86 610 Z"), kSteel);
      DrawPiece(canvas, RoundedBox({90, 462, 12, 56}, 4), kWood);
      DrawPiece(canvas, RoundedBox({64, 514, 64, 11}, 5), kGold);
      break;
    case Prop::kBow:
      canvas.Stroke(Line({160, 230}, {84, 610}), kCream, 1.5);
      DrawPiece(canvas,
                Path("M 164 222 C 100 300 80 420 92 500 C 96 540 84 580 78 610 L 90 610 C 98 580 "
                     "108 540 104 500 "
                     "C 94 420 112 304 164 222 Z"),
                kWood.Lighter(0.2));
      break;
    case Prop::kStaff:
      DrawPiece(canvas, Path("M 78 610 L 152 220 163 222 89 610 Z"), kWood);
      // The glow goes under the crystal, which it would otherwise tint.
      canvas.Glow({162, 196}, 58, kSky.Faded(0.9));
      canvas.Draw(Hexagon({162, 196}, 25), Paint::Vertical(170, 220, {kWhite, kSky}), kGold, 5);
      break;
    case Prop::kSpear:
      DrawPiece(canvas, Path("M 82 610 L 134 120 144 121 92 610 Z"), kWood);
      DrawPiece(canvas, Path("M 148 30 L 158 98 139 128 126 94 Z"), kSteel);
      DrawPiece(canvas, Path("M 140 132 L 170 170 152 166 150 196 134 150 Z"), kRoyal);
      break;
  }
}

void DrawArm(Canvas& canvas, const FigureDesign& design) {
  DrawPiece(canvas,
            Path("M 68 262 C 100 266 106 330 118 392 C 121 420 117 450 114 476 L 80 474 C 82 446 "
                 "85 420 83 400 "
                 "C 76 370 66 330 62 300 Z"),
            design.cloth.Darker(0.08));
  DrawPiece(canvas, Path("M 83 424 L 121 422 115 478 79 476 Z"), design.trim);
  if (design.outfit == Outfit::kArmour) {
    DrawPiece(canvas, Path("M 66 300 L 112 296 118 332 C 100 340 86 338 72 330 Z"),
              design.trim.Darker(0.12));
    DrawPiece(canvas, Path("M 52 262 C 80 240 118 262 120 308 C 96 316 72 310 58 298 Z"),
              design.trim);
    canvas.Stroke(Path("M 116 303 C 96 310 74 305 61 295"), kGold, 3);
  } else {
    // Each half of the mantle reaches x 0 at y 266, so the two meet there, and the clasp in
    // DrawBody covers the join.
    DrawPiece(
        canvas,
        Path("M 26 240 C 50 252 100 246 112 312 C 70 322 26 300 0 266 C 12 262 22 254 26 240 Z"),
        design.cape);
  }
}

void DrawBody(Canvas& canvas, const FigureDesign& design) {
  DrawTorso(canvas, design);
  DrawOutfit(canvas, design);
  OnBothSides(canvas, [&] { DrawArm(canvas, design); });
  DrawProp(canvas, design.prop);
  // The hands come after the prop, so that they close over it.
  OnBothSides(canvas, [&] {
    DrawPiece(canvas,
              Path("M 84 477 L 111 478 C 118 496 114 514 98 514 C 86 514 84 506 84 501 C 74 498 76 "
                   "486 84 477 Z"),
              design.skin);
  });
  if (design.outfit == Outfit::kArmour) {
    DrawPiece(canvas, Path("M -28 232 C -12 246 12 246 28 232 L 58 258 C 36 290 -36 290 -58 258 Z"),
              design.cape.Lighter(0.1));
  } else {
    DrawPiece(canvas, Hexagon({0, 270}, 12), kGold);
  }
}

void DrawWholeFigure(Canvas& canvas, const FigureDesign& design, Expression expression) {
  {
    // The build widens the cape and the body but not the hair or the head, so it takes two scopes
    // with the back hair between them. At 1.14 a shoulder at x 82 moves to 93.48.
    const Canvas::Scope scope = canvas.Place({}, design.build, 1);
    DrawPiece(canvas,
              Path("M -70 256 C -124 280 -136 420 -152 580 C -60 604 60 604 152 580 C 136 420 124 "
                   "280 70 256 Z"),
              design.cape.Darker(0.15));
  }
  DrawBackHair(canvas, design);
  {
    const Canvas::Scope scope = canvas.Place({}, design.build, 1);
    DrawBody(canvas, design);
  }
  DrawHead(canvas, design, expression);
}

}  // namespace

void DrawPiece(Canvas& canvas, const Shape& shape, Color color) {
  // The shading runs between the shape's own edges, so wide and narrow pieces go through the same
  // three tones. It is mirrored along with the shape: under OnBothSides both halves are lighter
  // towards the middle.
  const auto [left, right] = shape.GetSpanAcross();
  canvas.Draw(shape,
              Paint::Linear({left, 0}, {right, 0}, {color.Lighter(0.12), color, color.Darker(0.2)}),
              color.Darker(0.65), kFigureLine);
}

std::string_view NameOf(Figure figure) { return DesignOf(figure).name; }

Color ColorOf(Figure figure) { return DesignOf(figure).cloth; }

void DrawFigure(Canvas& canvas, const Rect& area, Figure figure, Expression expression) {
  // The area is in the caller's coordinates, so the clip comes before Place. The scale follows the
  // height alone: an area of 100 by 300 gives 0.5 and shows just the middle 200 units.
  const Canvas::Scope clip = canvas.Clip(Box(area));
  const Canvas::Scope scope = canvas.Place(Spot(CenterOf(area).x, area.y), area.h / kFigureHeight);
  DrawWholeFigure(canvas, DesignOf(figure), expression);
}

Canvas MakeFigure(Figure figure, Expression expression, Size size) {
  Canvas canvas(size);
  DrawFigure(canvas, canvas.GetRect(), figure, expression);
  return canvas;
}

void DrawPortrait(Canvas& canvas, const Rect& area, Figure figure, Expression expression) {
  DrawPortrait(canvas, area, DesignOf(figure), expression);
}

void DrawPortrait(Canvas& canvas, const Rect& area, const FigureDesign& design,
                  Expression expression) {
  const Canvas::Scope clip = canvas.Clip(Box(area));
  const Color ground = design.cloth;
  canvas.Cover(
      Paint::Vertical(area.y, area.y + area.h, {ground.Darker(0.45), ground.Lighter(0.35)}));
  {
    // The shorter side decides the scale. An area 460 square at y 0 gives 2 and a top of (115 -
    // 152) * 2 = -74, so that y 152 lands at 230, the middle. In a taller area the face stays near
    // the top and more of the body shows below.
    const double scale = std::min(area.w, area.h) / kPortraitSide;
    const double top = area.y + (kPortraitSide / 2 - kPortraitCenterY) * scale;
    const Canvas::Scope scope = canvas.Place({CenterOf(area).x, top}, scale);
    DrawWholeFigure(canvas, design, expression);
  }
  // After the figure, which would cover it. The clip cuts off the outer half of the line, so 1.5
  // of its 3 shows.
  canvas.Stroke(Box(area), kGold, 3);
}

Canvas MakePortrait(Figure figure, Expression expression, Size size) {
  return MakePortrait(DesignOf(figure), expression, size);
}

Canvas MakePortrait(const FigureDesign& design, Expression expression, Size size) {
  Canvas canvas(size);
  DrawPortrait(canvas, canvas.GetRect(), design, expression);
  return canvas;
}

}  // namespace hextale::art
