#pragma once

#include "sample/art/canvas.h"

namespace hextale {

class Sample;

/// The settings and pictures of the mini-game screen. Where a game makes that screen, its eight
/// games hide in a row at the bottom left of the extras menu.
void WriteMiniGames(Sample& sample);

/// Thirteen cards of 96 x 144 to a row, to be saved with its mask.
art::Canvas MakeCardSheet();

}  // namespace hextale
