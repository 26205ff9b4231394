#pragma once

#include <string>

#include "game/modes/game_mode_base.h"
#include "game/screens/battle_summary.h"

namespace hextale {

/// Ends a battle: books its outcome in the campaign and in the script's variables, shows it, and
/// lets the story go on.
class CBattleResultMode : public CGameModeBase {
 public:
  explicit CBattleResultMode(CTacticsGame& game) : CGameModeBase(game, kModeBattleResult) {}

  /// Before the screen is entered.
  void SetVictory(bool victory) { victory_ = victory; }

  void Init() override;
  int Calc() override;
  void Print() override;

 private:
  void BookVictory();
  /// Gives the points gained.
  int ClearArea();
  void ShapePersonalities();
  void AddToVar(GameVar variable, int amount);

  bool victory_ = false;
  std::string text_;
  BattleTally tally_{};
  int age_ = 0;
};

}  // namespace hextale
