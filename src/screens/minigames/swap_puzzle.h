#pragma once

#include "screens/minigames/mini_game.h"
#include "screens/minigames/tile_grid.h"

namespace hextale {

/// A shuffled picture. A click exchanges a cell's tile with the one that the mouse carries.
class CMiniGameSwapPuzzle : public CMiniGame {
 public:
  using CMiniGame::CMiniGame;

  void Calc() override;
  void Print() override;

  const TileBoard& GetBoard() const { return board_; }
  int GetCarriedTile() const { return carried_; }

 private:
  void Start() override;

  TileBoard board_;
  int carried_ = TileBoard::kNoTile;
};

}  // namespace hextale
