#pragma once

#include "screens/minigames/card_game.h"

namespace hextale {

/// Neighbouring cards of one rank are taken from a grid, which the stock closes up and refills.
class CMiniGameCardPairs : public MiniGameCards {
 public:
  explicit CMiniGameCardPairs(CMiniGameManager& manager);

 private:
  void Start() override;
  bool IsClickable(int pile) const override;
  void Click(int pile) override;
  bool HasMove() const override;
  bool IsWon() const override { return !HasCards(kStock) && MiniGameCards::IsWon(); }

  bool IsPair(int place, int other) const;
  /// The moves that close the gaps between the cards.
  std::vector<Move> PlanCompaction() const;
  bool CanRefill() const { return HasCards(kStock) && !HasCards(GetPileCount() - 1); }
  void Refill();
};

}  // namespace hextale
