/*
 * Lays out and rules a card game in which the lowest card left in a column goes onto the waste if
 * its rank is next to the waste's top card. IsClickable holds the rules, and HasMove asks it about
 * every pile.
 */
#include "screens/minigames/golf.h"

#include <cstdlib>

namespace hextale {
namespace {

constexpr int kColumns = 7;
constexpr int kColumnLength = 5;
constexpr int kWasteColumn = 3;
constexpr int kGapAboveWaste = 8;

bool CanFollow(int card, int last) {
  if (IsJoker(card) || IsJoker(last)) return true;
  const int apart = std::abs(GetCardRank(card) - GetCardRank(last));
  // The second test joins the two ends of the ranks, so a king and an ace follow each other.
  return apart == 1 || apart == kRankCount - 1;
}

}  // namespace

CMiniGameGolf::CMiniGameGolf(CMiniGameManager& manager) : MiniGameCards(manager) {
  const SevenColumns layout(GetCardSize());
  const Point below{0, GetCardSize().h + kGapAboveWaste};
  PutPile(kWaste, layout.At(kWasteColumn, kColumnLength - 1) + below);
  PutPile(kStock, layout.At(kWasteColumn + 1, kColumnLength - 1) + below);
  for (int column = 0; column < kColumns; ++column) {
    // IsBottomCard relies on this column-by-column order: the next place number is the card below.
    for (int row = 0; row < kColumnLength; ++row) AddPlace(layout.At(column, row));
  }
}

void CMiniGameGolf::Start() {
  Shuffle(kDeckSize + kJokerCount);
  // CanFollow needs a waste card to compare with from the first click on.
  MoveAtOnce({kStock, kWaste});
  Deal();
}

bool CMiniGameGolf::IsClickable(int pile) const {
  if (pile < kFirstPlace) return pile == kStock && HasCards(kStock);
  return IsBottomCard(pile) && CanFollow(GetTopCard(pile), GetTopCard(kWaste));
}

void CMiniGameGolf::Click(int pile) {
  if (pile == kStock) return DrawFromStock();
  const Move play[] = {{pile, kWaste}};
  Animate(play, {.frames = 20, .toPercent = 50});
}

bool CMiniGameGolf::HasMove() const {
  for (int pile = 0; pile < GetPileCount(); ++pile) {
    if (IsClickable(pile)) return true;
  }
  return false;
}

bool CMiniGameGolf::IsBottomCard(int place) const {
  // With five cards a column, offset 4 ends the first one. Without this test it would look at
  // offset 5, the top of the next column.
  const bool endsColumn = (place - kFirstPlace) % kColumnLength == kColumnLength - 1;
  return HasCards(place) && (endsColumn || !HasCards(place + 1));
}

}  // namespace hextale
