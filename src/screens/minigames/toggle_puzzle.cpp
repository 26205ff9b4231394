/*
 * Flips plus-shaped groups of bits on an 8 x 8 board until all of them agree. Clicks and the
 * shuffle share Flip, and Print redraws just the bits that changed.
 */
#include "screens/minigames/toggle_puzzle.h"

#include "widgets/drawing.h"

namespace hextale {
namespace {

constexpr int kShuffleFlips = 12;
constexpr Point kPlus[] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};

}  // namespace

void CMiniGameTogglePuzzle::Start() {
  cells_.reset();
  // Repeating the same flips undoes them, so a shuffle made of moves can be solved.
  for (int i = 0; i < kShuffleFlips; ++i) Flip(kGrid.DrawRandomCell());
}

void CMiniGameTogglePuzzle::Flip(Point center) {
  for (const Point offset : kPlus) {
    // Offsets beyond the border are skipped, so a corner flips 3 cells.
    if (kGrid.Contains(center + offset)) cells_.flip(kGrid.GetNumber(center + offset));
  }
}

void CMiniGameTogglePuzzle::Calc() {
  const std::optional<Point> cell = kGrid.FindClickedCell(mouse_);
  if (!cell) return;
  Flip(*cell);
  if (cells_.all() || cells_.none()) return SetCleared();
  Report(MiniGameEvent::kClick);
}

void CMiniGameTogglePuzzle::Print() {
  const bool printsAll = IsFullRedraw();
  for (int i = 0; i < kGrid.GetCellCount(); ++i) {
    if (printsAll || cells_[i] != printed_[i]) {
      PrepareArea(kGrid.GetRect(kGrid.GetCell(i)), &GetPicture(cells_[i] ? 1 : 0));
    }
  }
  printed_ = cells_;
}

}  // namespace hextale
