#pragma once

#include "sample/art/canvas.h"

namespace hextale {

class Sample;

/// The settings and pictures of the mini-game screen. Where a game makes that screen, its eight
/// games hide in a row at the bottom left of the extras menu.
void WriteMiniGames(Sample& sample);

/// A card's cell in the sheet. Below 120 high, the pyramid and golf layouts leave a gap at the
/// right between golf's last column and the pyramid's bottom row, which takes the exit button.
inline constexpr Size kCardCell{76, 114};

/// Thirteen cards to a row, to be saved with its mask.
art::Canvas MakeCardSheet();

}  // namespace hextale
