#pragma once

#include <vector>

#include "screens/minigames/mini_game.h"
#include "screens/minigames/tile_grid.h"

namespace hextale {

/// A shuffled picture whose inner rows and columns rotate, pushed from either end.
class CMiniGameRotatePuzzle : public CMiniGame {
 public:
  using CMiniGame::CMiniGame;

  void Calc() override;
  void Print() override;

 private:
  void Start() override;
  void Push(Point from, Point direction);

  TileBoard board_;
  std::vector<Point> changedCells_;  ///< Since the last drawing.
};

}  // namespace hextale
