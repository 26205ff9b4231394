#pragma once

#include <functional>
#include <span>
#include <vector>

#include "screens/minigames/card_sheet.h"
#include "screens/minigames/mini_game.h"

namespace hextale {

/// What the card games have in common: piles of cards on a table, the pointing at them, and the
/// animated phases in which cards go from one pile to another. A game adds its layout and rules.
class MiniGameCards : public CMiniGame {
 public:
  /// The numbers of the piles. The places, which hold one card at most, follow the others.
  enum : int { kNoPile = -1, kRemoved, kStock, kWaste, kFirstPlace };

  struct Pile {
    Rect rect;               ///< Empty when the pile is not on the table.
    std::vector<int> cards;  ///< The last is on top.
  };

  void Calc() override;
  void Print() override;

  /// Cards that are on their way are in none of them.
  std::span<const Pile> GetPiles() const { return piles_; }
  int GetSelection() const { return selected_; }
  bool IsAnimating() const { return !phase_.flights.empty(); }

 protected:
  /// How the cards of a phase move.
  struct Motion {
    int frames = 0;
    int fromPercent = 100;
    int toPercent = 100;
    bool oneAfterAnother = false;  ///< Each card starts a frame after the one before it.
  };

  /// The top card of one pile goes to another.
  struct Move {
    int from;
    int to;
  };

  /// The layout of the games that are seven cards wide and up to seven overlapping rows high.
  struct SevenColumns {
    explicit SevenColumns(Size card);
    Point At(int column, int row) const;

    int margin;
    int pitch;
    int rowStep;
  };

  explicit MiniGameCards(CMiniGameManager& manager);

  /// Whether the pile takes a click now.
  virtual bool IsClickable(int pile) const = 0;
  virtual void Click(int pile) = 0;
  virtual bool HasMove() const = 0;
  virtual bool IsWon() const;
  virtual bool ShowsNoRecycleMark() const { return false; }

  // For the constructor.
  Size GetCardSize() const { return sheet_.GetCardSize(); }
  void PutPile(int pile, Point at) { piles_[pile].rect = Rect::At(at, GetCardSize()); }
  void AddPlace(Point at) { piles_.push_back({Rect::At(at, GetCardSize())}); }

  int GetPileCount() const { return static_cast<int>(piles_.size()); }
  int CountCards(int pile) const { return static_cast<int>(piles_[pile].cards.size()); }
  bool HasCards(int pile) const { return CountCards(pile) > 0; }
  int GetTopCard(int pile) const { return piles_[pile].cards.back(); }

  /// Clears the table, and makes a shuffled deck of that size the stock.
  void Shuffle(int cardCount);
  void MoveAtOnce(Move move) { piles_[move.to].cards.push_back(TakeTopCard(move.from)); }

  /// Starts a phase of at least one move. `then` runs at its end and may start another.
  void Animate(std::span<const Move> moves, Motion motion, std::function<void()> then = {});
  /// Fills the empty places in their order, as far as the stock goes.
  void Deal();
  void DrawFromStock();
  void Remove(std::initializer_list<int> piles);
  /// Selects the pile or drops it; or, when another is selected, removes the two if they match.
  void PickForPair(int pile, const std::function<bool(int, int)>& match);

 private:
  struct Flight {
    int card;
    Move move;
    int startFrame;
  };

  struct Phase {
    std::vector<Flight> flights;
    Motion motion;
    std::function<void()> then;
    int length = 0;
    int frame = 0;
  };

  int TakeTopCard(int pile);
  void Select(int pile);
  int FindPileUnderMouse() const;
  void CalcIdle();
  void CalcPhase();
  void EndPhase();
  void PrintPile(int pile) const;
  void PrintFlights() const;
  void PrintFlight(const Flight& flight, int frame) const;

  CardSheet sheet_;
  std::vector<Pile> piles_;
  Phase phase_;
  int hovered_ = kNoPile;
  int selected_ = kNoPile;
};

}  // namespace hextale
