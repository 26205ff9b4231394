#pragma once

#include "core/script/script_vm.h"

namespace hextale {

class CCommonGame;

/// Animates a screen's background with a script of its own, a step per frame on the effect layers.
class CBackScript {
 public:
  CBackScript(CCommonGame& game, ScriptKeys keys);

  /// Stands at the start of that script of the script list. The file is read only for a script
  /// other than the last one; when it cannot be, the code held before starts again instead.
  void Load(int scriptNumber);
  void Restart();

  void StartWait(int frames);
  /// Of the length that the game's transition has.
  void StartTransition();

  /// Runs the script on, once its wait or transition is over or when forced. True when it has ended
  /// and does not loop.
  bool Step(bool force, bool loop);
  /// Calculates the layers, and counts the frames that this one stands for.
  void CountFrames();
  void Print();

 private:
  enum class StepKind { kWait, kTransition };

  int GetFramesLeft() const;

  CCommonGame& game_;
  CScriptVM vm_;
  int scriptNumber_ = -1;  ///< The last one asked for, whether or not it could be read.
  StepKind stepKind_ = StepKind::kWait;
  int wait_ = 1;
  int transitionCounter_ = 0;
  int transitionLength_ = 1;
  int stepFrames_ = 0;
};

}  // namespace hextale
