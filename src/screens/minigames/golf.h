#pragma once

#include "screens/minigames/card_game.h"

namespace hextale {

/// Seven columns of five cards are played onto the waste, each one rank above or below the last.
class CMiniGameGolf : public MiniGameCards {
 public:
  explicit CMiniGameGolf(CMiniGameManager& manager);

 private:
  void Start() override;
  bool IsClickable(int pile) const override;
  void Click(int pile) override;
  bool HasMove() const override;

  bool IsBottomCard(int place) const;
};

}  // namespace hextale
