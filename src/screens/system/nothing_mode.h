#pragma once

#include "core/engine/mode_base.h"

namespace hextale {

/// The first screen of every run: one frame of a plain colour, in which the way on is chosen.
class CNothingMode : public CModeBase {
 public:
  explicit CNothingMode(CCommonGame& game);

  void Init() override { storyStarted_ = false; }
  int Calc() override;
  void Print() override;

 private:
  bool codecsChecked_ = false;
  /// A story that stops before it shows a screen leaves this one current, and waits.
  bool storyStarted_ = false;
};

}  // namespace hextale
