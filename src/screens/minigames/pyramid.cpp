/*
 * Lays out and rules a card game on a pyramid in which a card is free once both cards overlapping
 * it from the row below are gone. Places are numbered row by row from the apex, and GetRow and
 * IsFree depend on that numbering.
 */
#include "screens/minigames/pyramid.h"

namespace hextale {
namespace {

constexpr int kRows = 7;
constexpr int kApexColumn = 3;
constexpr int kRecycles = 1;
constexpr int kPairSum = 13;

/// From 0 at the apex.
int GetRow(int place) {
  int row = 0;
  // Takes off row after row: offset 5 leaves 4 in row 1 and 2 in row 2, where the loop stops.
  for (int left = place - MiniGameCards::kFirstPlace; left > row; left -= row) ++row;
  return row;
}

}  // namespace

CMiniGamePyramid::CMiniGamePyramid(CMiniGameManager& manager) : MiniGameCards(manager) {
  const SevenColumns layout(GetCardSize());
  PutPile(kStock, layout.At(0, 0));
  PutPile(kWaste, layout.At(1, 0));
  for (int row = 0; row < kRows; ++row) {
    // Half a pitch per row centres the pyramid: row 6 moves left by three pitches and fills
    // columns 0 to 6.
    const Point shift{row * layout.pitch / 2, 0};
    for (int i = 0; i <= row; ++i) AddPlace(layout.At(kApexColumn + i, row) - shift);
  }
}

void CMiniGamePyramid::Start() {
  recyclesLeft_ = kRecycles;
  Shuffle(kDeckSize);
  Deal();
}

bool CMiniGamePyramid::IsClickable(int pile) const {
  if (pile != kStock) return IsFree(pile);
  // An empty stock stays clickable while a recycle is left, so Click still has to ask CanRecycle
  // whether the waste holds cards.
  return GetSelection() == kNoPile && (HasCards(kStock) || recyclesLeft_ > 0);
}

void CMiniGamePyramid::Click(int pile) {
  if (pile == kStock) {
    if (HasCards(kStock)) return DrawFromStock();
    if (CanRecycle()) Recycle();
  } else if (GetSelection() == kNoPile && IsKing(pile)) {
    Remove({pile});
  } else {
    PickForPair(pile, [this](int a, int b) { return IsPair(a, b); });
  }
}

bool CMiniGamePyramid::HasMove() const {
  for (int pile = kWaste; pile < GetPileCount(); ++pile) {
    if (!IsFree(pile)) continue;
    if (IsKing(pile)) return true;
    // Stopping below pile tests each pair once.
    for (int other = kWaste; other < pile; ++other) {
      if (IsFree(other) && IsPair(pile, other)) return true;
    }
  }
  return HasCards(kStock) || CanRecycle();
}

bool CMiniGamePyramid::IsFree(int pile) const {
  if (!HasCards(pile)) return false;
  if (pile == kWaste) return true;
  // Offset 4 lies in row 2, so the cards over it are at 4 + 2 + 1 = 7 and at 8. For the last row
  // the sum passes the end of the piles, and nothing can cover it.
  const int belowLeft = pile + GetRow(pile) + 1;
  return belowLeft >= GetPileCount() || (!HasCards(belowLeft) && !HasCards(belowLeft + 1));
}

bool CMiniGamePyramid::IsPair(int pile, int other) const {
  return GetCardRank(GetTopCard(pile)) + GetCardRank(GetTopCard(other)) == kPairSum;
}

void CMiniGamePyramid::Recycle() {
  Report(MiniGameEvent::kClick);
  const std::vector<Move> moves(CountCards(kWaste), {kWaste, kStock});
  Animate(moves, {.frames = 10, .fromPercent = 30, .oneAfterAnother = true},
          [this] { --recyclesLeft_; });
}

}  // namespace hextale
