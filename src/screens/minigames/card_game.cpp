/*
 * Runs the table that the card games share, switching between an idle state, in which piles take
 * clicks, and a phase, in which cards fly. Animate lifts the cards off their piles and fills
 * phase_; Calc counts its frames, and EndPhase lands the cards, runs the follow-up and judges
 * whether the game is won or lost. Print draws only on a full redraw, so whatever changes the
 * table's look has to request one.
 */
#include "screens/minigames/card_game.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "base/arithmetic.h"
#include "base/random.h"
#include "input/mouse_state.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

constexpr int kTableMargin = 8;
constexpr int kFailedPercent = 60;

}  // namespace

// The width that seven cards leave over is split into seven gaps, half a gap at the left edge: 128
// spare pixels give a margin of 9 and gaps of 18. Six row steps and one card fill the height
// between the table margins.
MiniGameCards::SevenColumns::SevenColumns(Size card)
    : margin((kScreenWidth - 7 * card.w) / 14),
      pitch(card.w + (kScreenWidth - 7 * card.w) / 7),
      rowStep((kScreenHeight - card.h - 2 * kTableMargin) / 6) {}

Point MiniGameCards::SevenColumns::At(int column, int row) const {
  return {margin + column * pitch, kTableMargin + row * rowStep};
}

// Starts with the removed cards, the stock and the waste, whose rectangles stay empty until a game
// puts them on the table. Places are appended after them.
MiniGameCards::MiniGameCards(CMiniGameManager& manager)
    : CMiniGame(manager), sheet_(manager.GetKind(kKindTrump)), piles_(kFirstPlace) {}

// Needs at least two cards, as the random offset is taken modulo cardCount - 1. A running phase is
// dropped together with its follow-up.
void MiniGameCards::Shuffle(int cardCount) {
  phase_ = {};
  for (Pile& pile : piles_) pile.cards.clear();
  std::vector<int>& deck = piles_[kStock].cards;
  deck.resize(cardCount);
  std::iota(deck.begin(), deck.end(), 0);
  for (int i = 0; i < cardCount; ++i) {
    std::swap(deck[i], deck[(i + Random() % (cardCount - 1)) % cardCount]);
  }
}

// The pile must not be empty.
int MiniGameCards::TakeTopCard(int pile) {
  const int card = GetTopCard(pile);
  piles_[pile].cards.pop_back();
  return card;
}

// Looks at the places alone; cards left in the stock or the waste don't matter here.
bool MiniGameCards::IsWon() const {
  return std::all_of(piles_.begin() + kFirstPlace, piles_.end(),
                     [](const Pile& place) { return place.cards.empty(); });
}

// All cards leave their piles now, in the order of the moves, and land only in EndPhase. So a move
// may go to a place that another move of the same phase vacates. Without a move there would be no
// flight, IsAnimating would be false and `then` would not run.
void MiniGameCards::Animate(std::span<const Move> moves, Motion motion,
                            std::function<void()> then) {
  phase_ = {.motion = motion, .then = std::move(then)};
  int delay = 0;
  for (const Move move : moves) {
    phase_.flights.push_back({TakeTopCard(move.from), move, delay});
    if (motion.oneAfterAnother) ++delay;
  }
  // Here delay is the number of moves if they are staggered, else 0. Dealing 24 cards at 15 frames
  // each takes 39 frames.
  phase_.length = delay + motion.frames;
  hovered_ = selected_ = kNoPile;
  RequestFullRedraw();
}

void MiniGameCards::Deal() {
  std::vector<Move> moves;
  for (int place = kFirstPlace; place < GetPileCount(); ++place) {
    // The stock keeps its cards until Animate, so the moves planned so far are counted against it.
    if (!HasCards(place) && std::ssize(moves) < CountCards(kStock))
      moves.push_back({kStock, place});
  }
  Animate(moves, {.frames = 15, .oneAfterAnother = true});
}

void MiniGameCards::DrawFromStock() {
  Report(MiniGameEvent::kClick);
  const Move draw[] = {{kStock, kWaste}};
  Animate(draw, {.frames = 10, .fromPercent = 30});
}

void MiniGameCards::Remove(std::initializer_list<int> piles) {
  Report(MiniGameEvent::kGood);
  std::vector<Move> moves;
  for (const int pile : piles) moves.push_back({pile, kRemoved});
  Animate(moves, {.frames = 20, .toPercent = 1});
}

// A mismatch keeps the first pile selected, so another partner can be tried at once.
void MiniGameCards::PickForPair(int pile, const std::function<bool(int, int)>& match) {
  if (selected_ == kNoPile || selected_ == pile) {
    Select(selected_ == pile ? kNoPile : pile);
    Report(MiniGameEvent::kClick);
  } else if (match(selected_, pile)) {
    Remove({selected_, pile});
  } else {
    Report(MiniGameEvent::kBad);
  }
}

void MiniGameCards::Select(int pile) {
  if (std::exchange(selected_, pile) != pile) RequestFullRedraw();
}

void MiniGameCards::Calc() {
  if (IsAnimating()) {
    CalcPhase();
  } else {
    CalcIdle();
  }
}

void MiniGameCards::CalcIdle() {
  const int pile = FindPileUnderMouse();
  if (std::exchange(hovered_, pile) != pile) RequestFullRedraw();
  if (mouse_.IsClicked(kRightButton) && selected_ != kNoPile) {
    Select(kNoPile);
  } else if (mouse_.IsClicked(kLeftButton) && pile != kNoPile) {
    Click(pile);
  }
}

// Searches from the last pile back, because later piles are drawn over earlier ones. A pile that
// takes no click is passed over in favour of one beneath it.
int MiniGameCards::FindPileUnderMouse() const {
  for (int pile = GetPileCount() - 1; pile >= 0; --pile) {
    if (piles_[pile].rect.Contains(mouse_.GetPosition()) && IsClickable(pile)) return pile;
  }
  return kNoPile;
}

void MiniGameCards::CalcPhase() {
  RequestFullRedraw();
  // A click ends the phase early, but not on its first call. The cards still land and the
  // follow-up still runs.
  const bool isCutShort = phase_.frame > 0 && mouse_.IsAnyClicked();
  if (isCutShort || ++phase_.frame >= phase_.length) EndPhase();
}

void MiniGameCards::EndPhase() {
  // phase_ is emptied first, so that the follow-up can start a phase of its own without its being
  // overwritten.
  const Phase ended = std::exchange(phase_, {});
  for (const Flight& flight : ended.flights) piles_[flight.move.to].cards.push_back(flight.card);
  if (ended.then) ended.then();
  // The game is judged only when no further phase has begun, since flying cards are missing from
  // the piles.
  if (IsAnimating()) return;
  if (IsWon()) {
    SetCleared();
  } else if (!HasMove()) {
    SetFailed();
  }
}

void MiniGameCards::Print() {
  if (!IsFullRedraw()) return;
  GetPicture(0).PutWhole({}, /*transparent=*/false);
  for (int pile = 0; pile < GetPileCount(); ++pile) {
    if (!piles_[pile].rect.IsEmpty()) PrintPile(pile);
  }
  PrintFlights();
}

void MiniGameCards::PrintPile(int pile) const {
  const Point at = piles_[pile].rect.Origin();
  const int percent = IsFailed() ? kFailedPercent : 100;
  if (HasCards(pile)) {
    // An empty place shows nothing, while an empty stock or waste shows its mark.
    sheet_.Put(pile == kStock ? kCardBack : GetTopCard(pile), at, percent);
  } else if (pile < kFirstPlace) {
    sheet_.Put(kEmptyPlace, at, percent);
    if (pile == kStock && ShowsNoRecycleMark()) sheet_.Put(kNoRecycleMark, at);
  }
  if (pile == hovered_) sheet_.Put(kHoverFrame, at);
  if (pile == selected_) sheet_.Put(kSelectionMark, at);
}

void MiniGameCards::PrintFlights() const {
  const auto getFrame = [this](const Flight& flight) { return phase_.frame - flight.startFrame; };
  // Of the cards that have yet to start, the next one lies on top.
  const auto next = std::ranges::find_if(phase_.flights, [&](auto& f) { return getFrame(f) < 0; });
  if (next != phase_.flights.end()) {
    const int pile = next->move.from;
    sheet_.Put(pile == kStock ? kCardBack : next->card, piles_[pile].rect.Origin());
  }
  for (const Flight& flight : std::span(phase_.flights.begin(), next)) {
    // A card that has arrived stays at its target until the whole phase ends.
    PrintFlight(flight, std::min(getFrame(flight), phase_.motion.frames));
  }
}

void MiniGameCards::PrintFlight(const Flight& flight, int frame) const {
  // Position and opacity run evenly over the frames: from 30 to 100 percent, frame 5 of 10 gives
  // 65.
  const Motion& motion = phase_.motion;
  const auto along = [&](int from, int to) {
    return from + MulDiv(to - from, frame, motion.frames);
  };
  const Point from = piles_[flight.move.from].rect.Origin();
  // Removed cards have no pile on the table, so they fade where they lie.
  const Point to = flight.move.to == kRemoved ? from : piles_[flight.move.to].rect.Origin();
  const bool isBackInStock = flight.move.to == kStock && frame == motion.frames;
  sheet_.Put(isBackInStock ? kCardBack : flight.card, {along(from.x, to.x), along(from.y, to.y)},
             along(motion.fromPercent, motion.toPercent));
}

}  // namespace hextale
