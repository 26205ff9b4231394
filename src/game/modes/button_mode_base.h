#pragma once

#include "game/modes/game_mode_base.h"

namespace hextale {

/// An overlay that is one button, placed by a row of the button layout. Without that row it is
/// neither drawn nor hit.
class CButtonModeBase : public CGameModeBase {
 public:
  CButtonModeBase(CTacticsGame& game, GameModeNumber number, int layoutRow);

  void Init() override;
  int Calc() override;
  void Print() override;
  void End() override;
  /// The right and bottom edges count too.
  bool HitTest() override;

 protected:
  enum class State { kIdle, kFocused, kPressed, kClicked };

  /// Runs two frames after the click, if the mouse stayed. The button may be ended meanwhile.
  virtual void OnClick() = 0;
  /// While this holds, the button keeps its state whatever the mouse does.
  virtual bool IsInert() const { return false; }
  /// What Print draws: the frame of the state, from the picture's top row. There is a layout.
  virtual Rect GetFrameSource() const;

  /// Idle, focused or pressed.
  int GetFrame() const { return state_ == State::kClicked ? 0 : static_cast<int>(state_); }

  const stButtonCood* layout_ = nullptr;  ///< Only between Init and End.
  State state_ = State::kIdle;

 private:
  const int layoutRow_;
};

}  // namespace hextale
