/*
 * Draws a figure's head in layers, each covering part of the ones before. DrawBackHair is a call
 * of its own because the body has to go between it and DrawHead. DrawHead lays down the face with
 * its ears, eyes and mouth, then the front hair, its shine, the brows and the headwear.
 * Coordinates are those of the whole figure, with y growing downwards, except for the eye, which
 * is drawn around its own centre. Hair and brows come from tables indexed by enum values.
 */
#include "sample/art/figure_design.h"

namespace hextale::art {
namespace {

constexpr std::string_view kFace =
    "M -59 130 C -62 186 -36 212 0 226 C 36 212 62 186 59 130 C 59 64 -59 64 -59 130 Z";

struct HairShapes {
  std::string_view back;
  std::string_view front;
};

// In the order of Hairstyle, whose value is the index: kPonytail is 2 and takes the third entry,
// whose back hangs down on the right to y 262. The array's length follows its entries and not the
// enum, so a new style needs its entry at the same place.
constexpr HairShapes kHair[] = {
    {"M -62 110 L -76 172 -62 166 -60 200 -30 206 30 206 60 200 62 166 76 172 62 110 Z",
     "M -60 172 C -72 150 -72 130 -70 118 L -84 118 -68 94 -76 80 -52 68 C -40 54 -22 48 -6 50 L 8 "
     "34 14 50 "
     "C 40 50 56 62 64 80 L 80 82 70 100 C 76 124 72 150 60 172 C 58 150 54 134 46 120 L 42 138 "
     "C 32 130 24 120 20 108 C 16 124 8 138 -4 146 C -8 134 -10 122 -10 110 C -18 124 -28 134 -40 "
     "138 "
     "L -42 118 C -52 132 -58 150 -60 172 Z"},
    {"M -64 110 C -92 190 -78 250 -108 330 C -120 370 -100 400 -76 410 L 76 410 C 100 400 120 370 "
     "108 330 "
     "C 78 250 92 190 64 110 Z",
     "M -52 290 C -80 240 -72 190 -73 130 C -74 72 -36 52 0 54 C 36 52 74 72 73 130 C 72 190 80 "
     "240 52 290 "
     "C 56 240 50 190 51 140 C 32 134 12 116 4 94 C 0 112 -8 126 -20 134 L -20 120 C -30 132 -40 "
     "138 -51 142 "
     "C -50 190 -56 240 -52 290 Z"},
    {"M 34 72 C 70 24 128 56 120 130 C 116 180 134 210 122 262 C 116 244 110 236 104 232 L 100 256 "
     "C 70 210 84 150 62 110 Z M -62 120 L -56 196 56 196 62 120 Z",
     "M -56 206 C -74 176 -74 150 -71 124 C -68 72 -34 54 0 54 C 34 54 68 72 71 124 C 74 150 74 "
     "176 56 206 "
     "C 58 170 54 140 42 114 C 36 126 26 134 12 138 L 18 114 C 6 130 -10 140 -30 142 L -22 122 "
     "C -32 132 -42 138 -52 142 C -54 160 -56 180 -56 206 Z"},
    {"M -66 110 C -92 170 -90 224 -52 236 L 52 236 C 90 224 92 170 66 110 Z",
     "M -44 222 C -80 206 -76 160 -73 126 C -70 72 -34 54 0 54 C 34 54 70 72 73 126 C 76 160 80 "
     "206 44 222 "
     "C 56 190 54 160 50 134 L 26 136 22 120 17 136 -14 136 -19 120 -24 136 -50 134 C -54 160 -56 "
     "190 -44 222 Z"},
    {"M -62 110 L -66 190 66 190 62 110 Z",
     "M -59 164 C -70 140 -72 110 -62 88 C -50 62 -24 54 0 54 C 24 54 50 62 62 88 C 72 110 70 140 "
     "59 164 "
     "L 50 128 C 52 112 46 102 36 98 C 22 106 10 106 0 112 C -10 106 -22 106 -36 98 C -46 102 -52 "
     "112 -50 128 Z"},
    {"M -64 110 C -80 170 -70 210 -88 250 L -60 240 60 240 88 250 C 70 210 80 170 64 110 Z",
     "M -56 214 C -76 180 -76 150 -72 120 C -66 70 -30 50 8 54 C 44 52 70 80 72 120 C 74 150 70 "
     "176 58 196 "
     "C 58 150 50 116 30 96 C 24 122 8 146 -12 162 L -6 128 C -20 142 -36 148 -50 150 C -52 170 "
     "-54 190 -56 214 Z"},
};

const HairShapes& HairOf(const FigureDesign& design) {
  return kHair[static_cast<int>(design.hairstyle)];
}

/// The right eye, around its centre.
void DrawEye(Canvas& canvas, const FigureDesign& design, Expression expression) {
  // A happy eye is a single arch, so the iris colour has no part in it.
  if (expression == Expression::kHappy) {
    canvas.Stroke(Path("M -12 3 C -7 -9 8 -9 14 3"), kInk, 3.6);
    return;
  }
  // Each lid starts at the corner by the nose. For kAngry it drops towards the nose, from y -8 to
  // 0; for kSad it drops outwards, from -5 to 1.
  const Shape lid = Path(expression == Expression::kAngry ? "M -13 0 C -6 -5 6 -12 15 -8"
                         : expression == Expression::kSad ? "M -13 -5 C -6 -12 8 -8 15 1"
                                                          : "M -13 -3 C -9 -15 9 -16 15 -3");
  // Works on a copy, so that `lid` stays an open line for the last stroke.
  const Shape opening = Shape(lid).CurveTo({14, 16}, {-11, 16}, {-13, -1}).Close();
  canvas.Fill(opening, kWhite);
  {
    // The clip is set before the scale, so surprise shrinks the iris from 9 by 12 to 6.48 by 8.64
    // and leaves the opening as it is.
    const Canvas::Scope clip = canvas.Clip(opening);
    const Canvas::Scope scope = canvas.Place({}, expression == Expression::kSurprised ? 0.72 : 1);
    canvas.Draw(Ellipse({}, 9, 12),
                Paint::Vertical(-10, 12, {design.eyes.Darker(0.55), design.eyes.Lighter(0.3)}),
                design.eyes.Darker(0.6), 1);
    canvas.Fill(Ellipse({0, -1}, 4, 6), kInk);
    canvas.Fill(Circle({3.5, -4}, 3), kWhite);
  }
  // Drawn last and unclipped, so that the iris doesn't cover the lid's line.
  canvas.Stroke(lid, kInk, 3.6);
}

void DrawMouth(Canvas& canvas, Expression expression) {
  const Color lips = kCrimson.Darker(0.45);
  switch (expression) {
    case Expression::kCalm:
      return canvas.Stroke(Path("M -10 199 C -4 204 4 204 10 199"), lips, 2.2);
    case Expression::kSad:
      return canvas.Stroke(Path("M -8 204 C -3 199 3 199 8 204"), lips, 2.2);
    case Expression::kSurprised:
      return canvas.Draw(Ellipse({0, 203}, 6, 8), kCrimson, lips, 1.8);
    case Expression::kHappy:
      return canvas.Draw(Path("M -13 196 C -4 198 4 198 13 196 C 10 214 -10 214 -13 196 Z"),
                         kCrimson.Mixed(kRose, 0.4), lips, 1.8);
    case Expression::kAngry:
      return canvas.Draw(Path("M -12 206 C -9 195 9 195 12 206 C 4 204 -4 204 -12 206 Z"), kWhite,
                         lips, 1.8);
  }
}

void DrawFace(Canvas& canvas, const FigureDesign& design, Expression expression) {
  const Color shade = design.skin.Mixed(kCrimson, 0.22);
  const Color line = design.skin.Mixed(kWood, 0.7).Darker(0.3);
  // The ears go first, so that the face hides their inner parts.
  OnBothSides(canvas, [&] { canvas.Draw(Ellipse({60, 164}, 8, 14), shade, line); });
  canvas.Draw(Path(kFace), design.skin, line, kFigureLine);
  {
    // The hair's shadow: the front hair moved by 2 and 7, and clipped to the unmoved face.
    // DrawHead later puts the hair itself on top, which leaves only a strip of shadow showing.
    const Canvas::Scope clip = canvas.Clip(Path(kFace));
    const Canvas::Scope scope = canvas.Place({2, 7});
    canvas.Fill(Path(HairOf(design).front), shade.Faded(0.7));
  }
  OnBothSides(canvas, [&] {
    canvas.Glow({37, 186}, 19, kRose.Faded(0.8));
    // Only the height follows the design: at 0.62 an iris 24 high becomes 14.88. The left eye is a
    // mirror image, highlight included.
    const Canvas::Scope scope = canvas.Place({28, 163}, 1, design.eyeSize);
    DrawEye(canvas, design, expression);
  });
  canvas.Stroke(Path("M 1 178 L 4 186 0 188"), line.Faded(0.6), 1.6);
  // The beard reaches up to y 191 in the middle and would hide a mouth drawn before it, at about y
  // 199.
  if (design.hairstyle == Hairstyle::kBearded) {
    DrawPiece(
        canvas,
        Path("M -59 162 C -64 214 -36 250 0 262 C 36 250 64 214 59 162 C 52 186 40 196 26 196 "
             "C 16 186 6 188 0 191 C -6 188 -16 186 -26 196 C -40 196 -52 186 -59 162 Z"),
        design.hair);
  }
  DrawMouth(canvas, expression);
}

void DrawBrows(Canvas& canvas, const FigureDesign& design, Expression expression) {
  // Indexed by Expression, so the order has to match the enum. Each brow runs from the nose
  // outwards: the third goes from y 150 by the nose up to 137 outside.
  constexpr std::string_view kBrows[kExpressionCount] = {
      "M 16 141 C 24 137 34 137 43 141", "M 16 140 C 24 134 34 134 43 140",
      "M 13 150 C 22 146 34 140 44 137", "M 14 138 C 24 142 34 143 44 147",
      "M 16 135 C 24 128 34 128 43 135"};
  OnBothSides(canvas, [&] {
    // Smaller eyes get heavier brows: 2.4 / 0.62 is 3.87, but 2.4 / 1.1 is 2.18.
    canvas.Stroke(Path(kBrows[static_cast<int>(expression)]), design.hair.Darker(0.55),
                  2.4 / design.eyeSize);
  });
}

void DrawHeadwear(Canvas& canvas, const FigureDesign& design) {
  switch (design.headwear) {
    case Headwear::kNone:
      break;
    case Headwear::kTiara:
      DrawPiece(canvas,
                Path("M -46 82 L -44 58 -26 66 -20 46 -10 56 0 32 10 56 20 46 26 66 44 58 46 82 C "
                     "20 70 -20 70 -46 82 Z"),
                kGold);
      DrawPiece(canvas, Hexagon({0, 62}, 7), kSky);
      break;
    case Headwear::kFeather:
      DrawPiece(canvas, Path("M -62 104 C -92 84 -98 50 -92 26 C -68 44 -56 74 -62 104 Z"), kCream);
      DrawPiece(canvas, Path("M -69 108 C -40 76 40 76 69 108 L 65 94 C 36 64 -36 64 -65 94 Z"),
                design.cloth);
      break;
    case Headwear::kPointedHat:
      DrawPiece(canvas, Path("M -122 112 C -90 68 90 58 122 96 C 80 116 -60 104 -122 112 Z"),
                design.cape);
      DrawPiece(canvas,
                Path("M -60 88 C -44 50 -20 12 20 4 C 50 0 74 14 88 36 C 68 26 52 26 42 32 C 46 50 "
                     "54 66 60 82 "
                     "C 20 94 -20 94 -60 88 Z"),
                design.cape);
      // The band shares the cone's lower edge, from 60 82 to -60 88, so the two need changing
      // together.
      DrawPiece(canvas,
                Path("M -60 88 L -53 73 C -20 80 20 78 54 68 L 60 82 C 20 94 -20 94 -60 88 Z"),
                kGold);
      DrawPiece(canvas, Star({90, 46}, 11), kGold);
      break;
  }
}

}  // namespace

void DrawBackHair(Canvas& canvas, const FigureDesign& design) {
  DrawPiece(canvas, Path(HairOf(design).back), design.hair.Darker(0.15));
}

void DrawHead(Canvas& canvas, const FigureDesign& design, Expression expression) {
  DrawFace(canvas, design, expression);
  DrawPiece(canvas, Path(HairOf(design).front), design.hair);
  canvas.Stroke(
      Path("M -48 92 C -42 82 -34 76 -26 73 M -16 70 L -6 68 M 20 71 C 28 73 36 78 42 85"),
      design.hair.Lighter(0.45).Faded(0.7), 4);
  // After the front hair, so that locks falling over the forehead don't hide the brows.
  DrawBrows(canvas, design, expression);
  DrawHeadwear(canvas, design);
}

}  // namespace hextale::art
