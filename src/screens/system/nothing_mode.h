#pragma once

#include "core/engine/mode_base.h"

namespace hextale {

/// The first screen of every run: one frame of a plain colour, in which the way on is chosen.
class CNothingMode : public CModeBase {
 public:
  explicit CNothingMode(CCommonGame& game);

  void Init() override {}
  int Calc() override;
  void Print() override;

 private:
  bool codecsChecked_ = false;
};

}  // namespace hextale
