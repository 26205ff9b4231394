#pragma once

#include <optional>
#include <string_view>

#include "core/engine/mode_base.h"

namespace hextale {

/// A screen that a script opens to ask the player something. The script waits until the choice is
/// made, also while the player visits the system screens.
class ScriptSelection : public CModeBase {
 public:
  void Print() final;

 protected:
  ScriptSelection(CCommonGame& game, int mode, std::string_view settingsName);

  /// Draws all that is over the background, in every frame.
  virtual void PrintChoices() = 0;

  /// The result of Calc.
  int CalcShortcutKeys();
  /// When the answer goes into its variable: at the choice, or once the screen has finished
  /// leaving, so that nothing sees it while an exit fade runs.
  enum class AnswerTime { kAtChoice, kWhenFinished };

  /// Leaves, and has the script go on with that value in that variable. Gives the result of Calc.
  int Answer(int variable, int value, AnswerTime time = AnswerTime::kAtChoice);

 private:
  struct PendingAnswer {
    int variable;
    int value;
  };

  void BeforeInit() override;
  void OnFinished() override;

  bool answered_ = false;
  std::optional<PendingAnswer> pendingAnswer_;
};

}  // namespace hextale
