// The sample's cast.
#pragma once

#include <string_view>

#include "sample/art/canvas.h"

namespace hextale::art {

enum class Figure {
  kCaptain,   ///< Rowan, the young man who leads the frontier guard.
  kPrincess,  ///< Elin.
  kRanger,    ///< Wren, a red-haired archer.
  kMage,      ///< Maren, who wears a pointed hat.
  kVeteran,   ///< Bram, a grey-bearded spearman.
  kRival,     ///< Corvin, the enemy's commander.
};
inline constexpr int kFigureCount = 6;

enum class Expression { kCalm, kHappy, kAngry, kSad, kSurprised };
inline constexpr int kExpressionCount = 5;

std::string_view NameOf(Figure figure);
/// The colour of the figure's clothes.
Color ColorOf(Figure figure);

/// The figure down to the knees, as high as `area` and centred in it; it is 2 wide to 3 high.
void DrawFigure(Canvas& canvas, const Rect& area, Figure figure,
                Expression expression = Expression::kCalm);
/// On a transparent ground, to be saved with its mask.
Canvas MakeFigure(Figure figure, Expression expression = Expression::kCalm, Size size = {360, 540});

/// Head and shoulders on a ground of the figure's colour, in a thin frame that fills `area`.
void DrawPortrait(Canvas& canvas, const Rect& area, Figure figure,
                  Expression expression = Expression::kCalm);
Canvas MakePortrait(Figure figure, Expression expression, Size size);

}  // namespace hextale::art
