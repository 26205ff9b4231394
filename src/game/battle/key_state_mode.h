#pragma once

#include <bitset>

#include "game/modes/game_mode_base.h"
#include "platform/keys.h"

namespace hextale {

/// Samples the whole keyboard once a frame, after the step of the screen that it runs beside.
class CKeyStateMode : public CGameModeBase {
 public:
  explicit CKeyStateMode(CTacticsGame& game) : CGameModeBase(game, kModeKeyState) {}

  void Init() override;
  int Calc() override;
  void End() override;

  bool IsHeld(int key) const { return InRange(key, kKeyCount) && current_[key]; }
  /// Whether the key went down between the last two samples.
  bool IsPressed(int key) const { return IsHeld(key) && !previous_[key]; }

  /// Makes the save, load or config screen the pending mode of `screen` when S, L or C has been
  /// pressed with the window in front; true when it did.
  bool CheckShortcutKeys(CGameModeBase& screen) const;

 private:
  void Clear();

  std::bitset<kKeyCount> current_;
  std::bitset<kKeyCount> previous_;
};

}  // namespace hextale
