#pragma once

#include "core/engine/mode_base.h"

namespace hextale {

/// Shows a back script until it ends or the player clicks.
class COpeningMode : public CModeBase {
 public:
  explicit COpeningMode(CCommonGame& game);

  void Init() override;
  int Calc() override;
  void Print() override { PrintBackground(); }
};

}  // namespace hextale
