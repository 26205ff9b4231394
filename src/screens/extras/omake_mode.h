#pragma once

#include <optional>

#include "core/engine/mode_base.h"
#include "widgets/menu_entrance.h"
#include "widgets/menu_grid.h"

namespace hextale {

/// The extras menu: the two galleries, the music room, and what else the settings add.
class COmakeMode : public CModeBase {
 public:
  explicit COmakeMode(CCommonGame& game);

  void Init() override;
  int Calc() override;
  void Print() override;

 private:
  void BeforeExitScreen() override { Print(); }
  void PrintForCapture() override;

  int Choose(int column);
  int ChooseExtra(int extraButton);

  std::optional<CMenuGrid> menu_;
  MenuEntrance entrance_;
  int rowVariable_ = -1;
  int extraButtonVariable_ = -1;
};

}  // namespace hextale
