/*
 * Lets the player restore a picture by clicking the ends of its inner rows and columns, which
 * pushes the whole line round by one cell. Start shuffles with the same Push that clicks use, so
 * the board can be solved. Push also notes the touched cells, which Print redraws when no full
 * redraw is due.
 */
#include "screens/minigames/rotate_puzzle.h"

#include <algorithm>
#include <utility>

#include "base/random.h"

namespace hextale {
namespace {

constexpr TileGrid kGrid = TileBoard::kGrid;
// A push cycles four tiles, which is an odd permutation, so an odd number of pushes cannot end in
// a solved board. An even number could.
constexpr int kShuffleMoves = 13;

struct Move {
  Point cell;
  Point direction;
};

constexpr Point kDown{0, 1}, kUp{0, -1}, kRight{1, 0}, kLeft{-1, 0};
constexpr Move kMoves[] = {{{1, 0}, kDown},  {{2, 0}, kDown},  {{1, 3}, kUp},   {{2, 3}, kUp},
                           {{0, 1}, kRight}, {{0, 2}, kRight}, {{3, 1}, kLeft}, {{3, 2}, kLeft}};

}  // namespace

void CMiniGameRotatePuzzle::Start() {
  board_ = {};
  for (int i = 0; i < kShuffleMoves; ++i) {
    const Move& move = kMoves[Random() % std::size(kMoves)];
    Push(move.cell, move.direction);
  }
}

void CMiniGameRotatePuzzle::Push(Point from, Point direction) {
  // The first cell hands each tile on to the next one, and is left with the last.
  for (Point cell = from; kGrid.Contains(cell); cell = cell + direction) {
    // Tiles A B C D become B A C D, then C A B D, and finally D A B C.
    std::swap(board_[from], board_[cell]);
    changedCells_.push_back(cell);
  }
}

void CMiniGameRotatePuzzle::Calc() {
  const std::optional<Point> cell = kGrid.FindClickedCell(mouse_);
  if (!cell) return;
  const auto move = std::ranges::find(kMoves, *cell, &Move::cell);
  if (move == std::end(kMoves)) return;
  Push(move->cell, move->direction);
  if (board_.IsSolved()) return SetCleared();
  Report(MiniGameEvent::kClick);
}

void CMiniGameRotatePuzzle::Print() {
  if (IsFullRedraw()) {
    board_.Print(GetPicture(0));
  } else {
    for (const Point cell : changedCells_) {
      board_.PrintCell(cell, GetPicture(0));
      AddUpdateRect(kGrid.GetRect(cell));
    }
  }
  // Cleared after a full redraw too, since that has covered these cells.
  changedCells_.clear();
}

}  // namespace hextale
