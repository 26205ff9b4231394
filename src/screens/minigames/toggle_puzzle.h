#pragma once

#include <bitset>

#include "screens/minigames/mini_game.h"
#include "screens/minigames/tile_grid.h"

namespace hextale {

/// Each cell shows one of two pictures, and a click flips it with its four neighbours. Either
/// picture, once it is whole, clears the game.
class CMiniGameTogglePuzzle : public CMiniGame {
 public:
  using CMiniGame::CMiniGame;

  void Calc() override;
  void Print() override;
  const CPicture& GetFinishedPicture() const override { return GetPicture(cells_.all() ? 1 : 0); }

 private:
  static constexpr TileGrid kGrid{8};
  using Cells = std::bitset<kGrid.GetCellCount()>;

  void Start() override;
  void Flip(Point center);

  Cells cells_;    ///< The number of each one's picture.
  Cells printed_;  ///< The same at the last drawing.
};

}  // namespace hextale
