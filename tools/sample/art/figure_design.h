// A figure is drawn in a space 400 wide and 600 high whose x is 0 in the middle.
#pragma once

#include <string_view>

#include "sample/art/figures.h"

namespace hextale::art {

enum class Hairstyle { kTousled, kLong, kPonytail, kBob, kBearded, kSwept };
enum class Headwear { kNone, kTiara, kFeather, kPointedHat };
enum class Outfit { kArmour, kGown, kJerkin };
enum class Prop { kNone, kSword, kBow, kStaff, kSpear };

struct FigureDesign {
  std::string_view name;
  Color skin;
  Color eyes;
  Color hair;
  Hairstyle hairstyle;
  Headwear headwear;
  Outfit outfit;
  Color cloth;
  Color cape;
  Color trim;  ///< Of the armour, the jerkin or the gown's front.
  Prop prop;
  double build;    ///< The width of the body, around 1.
  double eyeSize;  ///< The height of the eyes, around 1.
};

inline constexpr double kFigureLine = 2.4;

/// Fills a piece of a figure, lit from the left, and outlines it.
void DrawPiece(Canvas& canvas, const Shape& shape, Color color);

/// Calls `draw` for the right side and again, mirrored, for the left.
template <typename Draw>
void OnBothSides(Canvas& canvas, Draw draw) {
  for (const int side : {1, -1}) {
    const Canvas::Scope scope = canvas.Place({}, side, 1);
    draw();
  }
}

/// As for a figure of the cast, for someone who only appears in a portrait.
void DrawPortrait(Canvas& canvas, const Rect& area, const FigureDesign& design,
                  Expression expression = Expression::kCalm);
Canvas MakePortrait(const FigureDesign& design, Expression expression, Size size);

void DrawBackHair(Canvas& canvas, const FigureDesign& design);
void DrawHead(Canvas& canvas, const FigureDesign& design, Expression expression);

}  // namespace hextale::art
