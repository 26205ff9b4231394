#pragma once

#include <string>

#include "game/modes/game_mode_base.h"

namespace hextale {

/// The card that shows the map and its conditions before the battle.
class CStageStartMode : public CGameModeBase {
 public:
  explicit CStageStartMode(CTacticsGame& game) : CGameModeBase(game, kModeStageStart) {}

  void Init() override;
  int Calc() override;
  void Print() override;

 private:
  std::string conditions_;
  int age_ = 0;
};

}  // namespace hextale
