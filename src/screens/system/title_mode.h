#pragma once

#include <optional>

#include "core/engine/mode_base.h"
#include "widgets/menu_entrance.h"
#include "widgets/menu_grid.h"

namespace hextale {

/// The title menu: a new game, the load and config screens, the extras, or the end of the program.
class CTitleMode : public CModeBase {
 public:
  explicit CTitleMode(CCommonGame& game);

  void Init() override;
  int Calc() override;
  void Print() override;

 private:
  void OnFinished() override;

  bool IsTimeToRestart();
  int Choose(int item);
  int ChooseExtra(int extraButton);
  int LeaveForNewGame(int extraMode);

  std::optional<CMenuGrid> menu_;
  MenuEntrance entrance_;
  int rowVariable_ = -1;
  int extraModeVariable_ = -1;
  int restartFrames_ = 0;
  bool endsWithBackScript_ = false;

  int framesShown_ = 0;
  std::optional<int> newGame_;  ///< The extra mode in which it is to start, or 0.
};

}  // namespace hextale
