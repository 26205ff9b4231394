/*
 * Lays out a grid of six by four places and lets touching cards of equal rank be removed in pairs.
 * A click on the stock first closes the gaps in reading order, then deals into the places that are
 * free at the end. The base class moves the cards and calls HasMove and IsWon after the last
 * phase.
 */
#include "screens/minigames/card_pairs.h"

#include <cstdlib>

namespace hextale {
namespace {

constexpr int kColumns = 6;
constexpr int kRows = 4;
constexpr Point kFirstPlaceAt{4, 2};
constexpr Size kPitch{100, 150};
constexpr Point kStockAt{704, 2};

// Place 10 is number 7 of the grid, so column 1 of row 1.
Point GetCell(int place) {
  const int number = place - MiniGameCards::kFirstPlace;
  return {number % kColumns, number / kColumns};
}

}  // namespace

CMiniGameCardPairs::CMiniGameCardPairs(CMiniGameManager& manager) : MiniGameCards(manager) {
  PutPile(kStock, kStockAt);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      AddPlace(kFirstPlaceAt + Point{column * kPitch.w, row * kPitch.h});
    }
  }
}

void CMiniGameCardPairs::Start() {
  Shuffle(kDeckSize);
  Deal();
}

bool CMiniGameCardPairs::IsClickable(int pile) const {
  return pile == kStock ? CanRefill() || !PlanCompaction().empty() : HasCards(pile);
}

void CMiniGameCardPairs::Click(int pile) {
  if (pile != kStock) return PickForPair(pile, [this](int a, int b) { return IsPair(a, b); });
  Report(MiniGameEvent::kClick);
  const std::vector<Move> compaction = PlanCompaction();
  if (compaction.empty()) return Refill();
  // Refilling has to wait for the cards to land, as CanRefill looks at whether the last place is
  // empty.
  Animate(compaction, {.frames = 15}, [this] { Refill(); });
}

bool CMiniGameCardPairs::HasMove() const {
  for (int place = kFirstPlace; place < GetPileCount(); ++place) {
    for (int other = kFirstPlace; other < place; ++other) {
      if (IsPair(place, other)) return true;
    }
  }
  return IsClickable(kStock);
}

// Diagonal neighbours touch too. A place would pair with itself, so callers pass two different
// ones.
bool CMiniGameCardPairs::IsPair(int place, int other) const {
  const Point apart = GetCell(place) - GetCell(other);
  const bool touch = std::abs(apart.x) <= 1 && std::abs(apart.y) <= 1;
  return touch && HasCards(place) && HasCards(other) &&
         GetCardRank(GetTopCard(place)) == GetCardRank(GetTopCard(other));
}

// Each card moves back by the number of gaps before it: with place 4 empty, 5 goes to 4 and 6 to
// 5.
std::vector<MiniGameCards::Move> CMiniGameCardPairs::PlanCompaction() const {
  std::vector<Move> moves;
  int gaps = 0;
  for (int place = kFirstPlace; place < GetPileCount(); ++place) {
    if (!HasCards(place)) {
      ++gaps;
    } else if (gaps > 0) {
      moves.push_back({place, place - gaps});
    }
  }
  return moves;
}

void CMiniGameCardPairs::Refill() {
  if (CanRefill()) Deal();
}

}  // namespace hextale
