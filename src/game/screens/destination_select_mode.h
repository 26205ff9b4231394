#pragma once

#include <array>

#include "game/modes/button_mode_base.h"
#include "game/modes/button_screen_mode_base.h"

namespace hextale {

/// Offers the destinations whose script variables are positive, and resumes the script with the
/// choice. It is the script's next command that leaves the screen.
class CDestinationSelectMode : public CButtonScreenModeBase {
 public:
  explicit CDestinationSelectMode(CTacticsGame& game);

  void Init() override;
  int Calc() override;
  void Print() override;

  /// Has the next step resume the script with nothing chosen.
  void RequestBack() { backRequested_ = true; }

 private:
  static constexpr int kDestinationCount = 10;

  struct Destination {
    int character = 0;  ///< Also the button's row of the sheet, from 1.
    CImageButton button;
  };

  void ResumeScript(int destination, int character);

  std::array<Destination, kDestinationCount> destinations_;
  bool backRequested_ = false;
};

class CDestinationBackButtonMode : public CButtonModeBase {
 public:
  explicit CDestinationBackButtonMode(CTacticsGame& game);

 private:
  void OnClick() override;
};

}  // namespace hextale
