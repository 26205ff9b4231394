#include "screens/extras/script_selection.h"

#include <utility>

#include "core/engine/common_game.h"
#include "media/graphics/screen.h"

namespace hextale {

ScriptSelection::ScriptSelection(CCommonGame& game, int mode, std::string_view settingsName)
    : CModeBase(game, mode) {
  LoadSettings(settingsName);
  ReadBackScriptSettings();
  ReadMustAllPrintFlag();
  ReadBgmSettings();
  ReadFadeSettings();
  ReadVoiceSettings();
}

void ScriptSelection::BeforeInit() {
  answered_ = false;
  game_.ResetOptionButton();
}

std::optional<int> ScriptSelection::CalcOptionButton() {
  const ButtonCode code = game_.CheckOptionButton();
  if (HandleButtonCode(code) == 0) return game_.EnterSystemScreen(kModeSystemMenu, GetModeNumber());
  if (IsBeingPushed(code)) return kNoMode;
  return std::nullopt;
}

int ScriptSelection::CalcShortcutKeys() {
  const int mode = game_.CheckShortcutKeys(GetModeNumber());
  return mode == kNoMode ? kNoMode : ExitMode(mode);
}

int ScriptSelection::Answer(int variable, int value) {
  game_.SetVar(variable, value);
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
  if (std::exchange(answered_, false)) game_.SetScriptRunning(true);
}

}  // namespace hextale
