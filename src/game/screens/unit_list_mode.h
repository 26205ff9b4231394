#pragma once

#include "game/modes/button_screen_mode_base.h"

namespace hextale {

class CUnitListPanelMode;

/// Lists the units of the side whose turn it is or, on a second tab, those of the other sides.
class CUnitListMode : public CButtonScreenModeBase {
 public:
  explicit CUnitListMode(CTacticsGame& game) : CButtonScreenModeBase(game, kModeUnitList) {}

  void Init() override;
  int Calc() override;
  void Print() override;
  void End() override;

 private:
  CUnitListPanelMode& GetPanel() const;
  // Each of these is true when a button was clicked.
  bool CalcOwnSideButtons();
  bool CalcOtherSidesButtons();
  void ShowPage(int page);

  bool showsOtherSides_ = false;
  CImageButton otherSidesTab_;
  CImageButton ownSideTab_;
  CImageButton pageUp_;
  CImageButton pageDown_;
};

}  // namespace hextale
