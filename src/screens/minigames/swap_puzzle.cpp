/*
 * Shuffles a picture's tiles and lets the player sort them with one carried tile, which a click
 * exchanges with the clicked cell. The same swap therefore picks up, puts down and trades tiles.
 */
#include "screens/minigames/swap_puzzle.h"

#include <utility>

#include "input/mouse_state.h"
#include "media/graphics/picture.h"

namespace hextale {
namespace {

constexpr TileGrid kGrid = TileBoard::kGrid;
constexpr int kCarriedPercent = 50;

}  // namespace

void CMiniGameSwapPuzzle::Start() {
  board_ = {};
  carried_ = TileBoard::kNoTile;
  for (int i = 0; i < kGrid.GetCellCount(); ++i) {
    // Swapping keeps each tile on the board exactly once, whichever cells are drawn.
    std::swap(board_[kGrid.GetCell(i)], board_[kGrid.DrawRandomCell()]);
  }
}

void CMiniGameSwapPuzzle::Calc() {
  // The carried tile follows the mouse, so its old place has to be painted over even without a
  // click.
  RequestFullRedraw();
  const std::optional<Point> cell = kGrid.FindClickedCell(mouse_);
  if (!cell) return;
  std::swap(board_[*cell], carried_);
  if (board_.IsSolved()) return SetCleared();
  Report(board_.IsRight(*cell) ? MiniGameEvent::kGood : MiniGameEvent::kClick);
}

void CMiniGameSwapPuzzle::Print() {
  board_.Print(GetPicture(0));
  if (carried_ == TileBoard::kNoTile) return;
  const Rect source = TileBoard::GetSource(carried_);
  const Point at = mouse_.GetPosition() - Point{source.w / 2, source.h / 2};
  GetPicture(0).PutOpaqueTranslucent(at, source, kCarriedPercent);
}

}  // namespace hextale
