/*
 * Declares a menu mode driven through the overridden Init, Calc and Print; its grid and dialog
 * start out empty, and its phase starts at kAppearing.
 */
#pragma once

#include <optional>

#include "core/engine/mode_base.h"
#include "screens/system/menu_appearance.h"
#include "widgets/confirm_dialog.h"
#include "widgets/menu_grid.h"

namespace hextale {

/// The menu that opens over the game. The screens that it leads to return straight to the game.
class SystemMenu : public CModeBase {
 public:
  enum Item : int {
    kSave,
    kLoad,
    kConfig,
    kHideWindow,
    kSkip,
    kBackLog,
    kAutoMode,
    kBackToGame,
    kEnd,
    // Stands after the last item and so equals their number: kSave is 0, kEnd is 8 and this is 9.
    // An item inserted above it keeps that true but renumbers those that follow the new one.
    kItemCount,
  };

  explicit SystemMenu(CCommonGame& game);

  void Init() override;
  int Calc() override;
  void Print() override;

 private:
  enum class Phase { kAppearing, kChoosing, kConfirming };

  void BeforeInit() override;
  void OnFinished() override;

  bool UsesLayerCapture() const;
  void MakeBackScreen();
  void FilterScreen() const;
  void PrepareItems();
  bool IsAvailable(int item);

  void CalcAppearing();
  int CalcDialog();
  int Choose(int item);
  void HideMessageWindow();
  int LeaveForScreen(int mode);
  int LeaveForGame();
  int LeaveForGood();

  int itemCount_;
  int wipe_;  ///< From 1; 0 is none.
  std::optional<CMenuGrid> grid_;
  std::optional<ConfirmDialog> dialog_;

  Phase phase_ = Phase::kAppearing;
  MenuAppearance appearance_;
  bool restoresOnLeave_ = false;
};

}  // namespace hextale
