// The buttons beside the battle map and the screens that it opens.
#pragma once

#include "game/modes/button_mode_base.h"

namespace hextale {

/// Opens the system menu.
class CSystemButtonMode : public CButtonModeBase {
 public:
  explicit CSystemButtonMode(CTacticsGame& game);

 protected:
  bool IsInert() const override;
  Rect GetFrameSource() const override { return layout_->GetSource(GetFrame()); }
  void OnClick() override;
};

class CEndTurnButtonMode : public CButtonModeBase {
 public:
  explicit CEndTurnButtonMode(CTacticsGame& game);

  bool HitTest() override;

 protected:
  bool IsInert() const override;
  void OnClick() override;
};

class CUnitListButtonMode : public CButtonModeBase {
 public:
  explicit CUnitListButtonMode(CTacticsGame& game);

 protected:
  bool IsInert() const override;
  void OnClick() override;
};

/// Shows how the battle is won and lost.
class CConditionsButtonMode : public CButtonModeBase {
 public:
  explicit CConditionsButtonMode(CTacticsGame& game);

 protected:
  bool IsInert() const override;
  void OnClick() override;
};

/// Leaves the unit list or the conditions.
class CCloseButtonMode : public CButtonModeBase {
 public:
  explicit CCloseButtonMode(CTacticsGame& game);

 protected:
  Rect GetFrameSource() const override { return layout_->GetSource(GetFrame()); }
  void OnClick() override;
};

/// Lets the computer play the player's side. It has a fourth frame for while that lasts.
class CAutoBattleButtonMode : public CButtonModeBase {
 public:
  explicit CAutoBattleButtonMode(CTacticsGame& game);

  /// This frame's click has ended the auto battle, and must not start it again.
  void SpendClick();

 protected:
  bool IsInert() const override;
  Rect GetFrameSource() const override;
  void OnClick() override;
};

}  // namespace hextale
