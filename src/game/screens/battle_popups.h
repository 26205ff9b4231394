// The popups over the battle map. Each is run with BeginNestedLevel.
#pragma once

#include <string>

#include "game/modes/game_mode_base.h"
#include "game/screens/battle_summary.h"

namespace hextale {

/// A popup that a row of the parts layout places, and that a click on it closes.
class BattlePopupMode : public CPopupModeBase {
 public:
  void Init() override;
  int Calc() override;
  /// The right and bottom edges count too. Without a layout row, any place does.
  bool HitTest() override;

 protected:
  static constexpr int kUntilClicked = -1;

  /// It also closes by itself after `lifetime` frames.
  BattlePopupMode(CTacticsGame& game, GameModeNumber number, int layoutRow, int lifetime);

 private:
  const int layoutRow_;
  const int lifetime_;
  int age_ = 0;
};

/// Tells whose turn begins.
class CTurnBannerMode : public BattlePopupMode {
 public:
  explicit CTurnBannerMode(CTacticsGame& game);

  void Print() override;
};

/// Tells of a mission that has been achieved, and of its reward.
class CSubMissionPopupMode : public BattlePopupMode {
 public:
  explicit CSubMissionPopupMode(CTacticsGame& game);

  /// Before the popup is run.
  void SetMission(int id) { missionId_ = id; }

  void Print() override;
  void End() override;

 private:
  int missionId_ = 0;
};

/// Tells how the battle is won and lost, and how it stands.
class CConditionsPopupMode : public BattlePopupMode {
 public:
  explicit CConditionsPopupMode(CTacticsGame& game);

  void Init() override;
  void Print() override;

 private:
  std::string conditions_;
  BattleTally tally_{};
};

}  // namespace hextale
