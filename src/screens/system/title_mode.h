#pragma once

#include <optional>

#include "core/engine/mode_base.h"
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
  /// How the menu comes onto the screen.
  struct Appearance {
    int waitFrames = 0;
    int frames = 0;
    int type = 0;
    Point delta;
  };

  void OnFinished() override;

  bool IsAppearing() const { return appearFrame_ < appearance_.waitFrames + appearance_.frames; }
  bool IsTimeToRestart();
  int Choose(int item);
  int ChooseExtra(int extraButton);
  int LeaveForNewGame(int extraMode);
  /// For a screen that comes back to the title.
  int Visit(int mode);

  std::optional<CMenuGrid> menu_;
  Appearance appearance_;
  int rowVariable_ = -1;
  int extraModeVariable_ = -1;
  int restartFrames_ = 0;
  bool endsWithBackScript_ = false;

  int appearFrame_ = 0;
  int framesShown_ = 0;
  std::optional<int> newGame_;  ///< The extra mode in which it is to start, or 0.
};

}  // namespace hextale
