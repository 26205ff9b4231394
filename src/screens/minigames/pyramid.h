#pragma once

#include "screens/minigames/card_game.h"

namespace hextale {

/// A pyramid of 28 cards is taken down by kings and by pairs whose ranks add up to 13.
class CMiniGamePyramid : public MiniGameCards {
 public:
  explicit CMiniGamePyramid(CMiniGameManager& manager);

 private:
  void Start() override;
  bool IsClickable(int pile) const override;
  void Click(int pile) override;
  bool HasMove() const override;
  bool ShowsNoRecycleMark() const override { return recyclesLeft_ == 0; }

  /// Whether it is the waste or a place, and has a card that nothing covers.
  bool IsFree(int pile) const;
  bool IsKing(int pile) const { return GetCardRank(GetTopCard(pile)) == kKingRank; }
  bool IsPair(int pile, int other) const;
  bool CanRecycle() const { return recyclesLeft_ > 0 && HasCards(kWaste); }
  void Recycle();

  int recyclesLeft_ = 0;
};

}  // namespace hextale
