/*
 * Carries a script's question from a clean start in BeforeInit to Answer, which begins the exit,
 * and on to OnFinished, which stores a delayed answer and sets the script running again.
 */
#include "screens/extras/script_selection.h"

#include <utility>

#include "core/engine/common_game.h"
#include "media/graphics/screen.h"

namespace hextale {

ScriptSelection::ScriptSelection(CCommonGame& game, int mode, std::string_view settingsName)
    : CModeBase(game, mode) {
  LoadUsualSettings(settingsName);
}

void ScriptSelection::BeforeInit() {
  answered_ = false;
  pendingAnswer_.reset();
  game_.ResetOptionButton();
}

int ScriptSelection::CalcShortcutKeys() {
  const int mode = game_.CheckShortcutKeys(GetModeNumber());
  return mode == kNoMode ? kNoMode : ExitMode(mode);
}

int ScriptSelection::Answer(int variable, int value, AnswerTime time) {
  if (time == AnswerTime::kAtChoice) {
    game_.SetVar(variable, value);
  } else {
    pendingAnswer_ = {variable, value};
  }
  answered_ = true;
  return ExitMode(kNoMode);
}

void ScriptSelection::Print() {
  RequestFullRedraw();
  PrintBackground();
  PrintChoices();
  game_.RequestOptionButton();
}

void ScriptSelection::OnFinished() {
  // Leaving by a shortcut key also ends here, but without an answer, and then the script is not
  // set running.
  if (!std::exchange(answered_, false)) return;
  if (const auto answer = std::exchange(pendingAnswer_, std::nullopt)) {
    // Stored before the script runs on, so that its next commands find the new value.
    game_.SetVar(answer->variable, answer->value);
  }
  game_.SetScriptRunning(true);
}

}  // namespace hextale
