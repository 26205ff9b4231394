/*
 * Finds a cell's position in the card sheet, whose layout is told from the picture's width, and
 * draws it.
 */
#include "screens/minigames/card_sheet.h"

#include "media/graphics/picture.h"
#include "widgets/drawing.h"

namespace hextale {
namespace {

Point FindInWideSheet(int cell) { return {cell % kRankCount, cell / kRankCount}; }

// Row 4 holds the court cards of the first three suits, and row 5 those of the last suit, then the
// jokers and marks. Cell 24, suit 1 and rank 11, lands in column 4 of row 4; cell 54, the card
// back, in column 5 of row 5.
Point FindInNarrowSheet(int cell) {
  constexpr int kColumns = 10;
  constexpr int kCourtCards = kRankCount - kColumns;
  constexpr int kCourtRow = 4;
  constexpr int kLastJack = kDeckSize - kCourtCards;
  if (cell >= kLastJack) return {cell - kLastJack, kCourtRow + 1};
  const auto [rank, suit] = FindInWideSheet(cell);
  if (rank < kColumns) return {rank, suit};
  return {rank - kColumns + kCourtCards * suit, kCourtRow};
}

}  // namespace

void CardSheet::Put(int cell, Point at, int percent) const {
  const auto [picture, size] = sheet_;
  if (!picture) return;
  const bool isNarrow = picture->GetWidth() < int64_t{kRankCount} * size.w;
  const auto [column, row] = isNarrow ? FindInNarrowSheet(cell) : FindInWideSheet(cell);
  PutWithAlpha(*picture, at, Rect::At({column * size.w, row * size.h}, size), percent);
}

}  // namespace hextale
