#pragma once

#include <cstdint>

#include "core/engine/mode_base.h"
#include "game/data/game_tables.h"
#include "game/data/script_names.h"
#include "game/modes/game_mode_number.h"

namespace hextale {

class CTacticsGame;
class GamePictures;

/// The base of every screen and overlay of the tactics game. A subclass that has an Init or an End
/// calls its base's. The data is in Tables(), and the other screens are `game_.GetModeAs<T>(mode)`.
class CGameModeBase : public CModeBase {
 public:
  CGameModeBase(CTacticsGame& game, GameModeNumber number);

  void Init() override { active_ = true; }
  int Calc() override { return kNoMode; }
  void Print() override {}
  void End() override {
    active_ = false;
    focused_ = false;
  }

  /// Whether the mouse is over this overlay. Asked at the start of each frame while it is active.
  virtual bool HitTest() { return false; }
  bool IsActive() const { return active_; }

  /// The overlays under the mouse have the focus, or else the current screen has. A screen that
  /// has ended, or lies under a nested level, has not.
  bool IsFocused() const { return focused_; }
  void SetFocus(bool focused);

  /// Asks the screen to leave for that mode in its next step.
  void SetPendingMode(int mode) { pendingMode_ = mode; }

 protected:
  /// The screen has the focus again, or for the first time since it began.
  virtual void OnFocusTaken() {}

  /// Gives the pending mode, or kNoMode, and forgets it. A system screen is set to return here.
  int TakePendingMode();

  int32_t GetVar(GameVar variable) const;
  void SetVar(GameVar variable, int32_t value);

  CTacticsGame& tactics_;  ///< The same object as `game_`.
  const GamePictures& pictures_;

 private:
  int pendingMode_ = kNoMode;
  bool active_ = false;
  bool focused_ = false;
};

/// The base of the popups, each of which runs as a nested level and ends that itself.
class CPopupModeBase : public CGameModeBase {
 public:
  using CGameModeBase::CGameModeBase;
};

}  // namespace hextale
