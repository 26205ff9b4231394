// Running the story's scripts: levels, yields, commands, functions and skip runs.

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "core/engine/back_script.h"
#include "core/engine/common_game.h"
#include "core/engine/mode_base.h"
#include "core/engine/script_state.h"
#include "media/graphics/screen.h"
#include "media/layers/effect_layers_front.h"
#include "platform/platform.h"

namespace hextale {
namespace {

// RegisterCommandMode refuses further modes once this many are registered.
constexpr size_t kMaxCommandModes = 50;

}  // namespace

// The order is fixed: the back script takes its keys from scripts_, and RegisterCommandMode looks
// up names in the command list held there.
void CCommonGame::CreateScripts() {
  scripts_ = std::make_unique<ScriptState>(static_cast<CScriptCallback&>(*this), settings_);
  backScript_ = std::make_unique<CBackScript>(*this, scripts_->keys);
  for (const int mode :
       {kModeSelectPlace, kModeSelectHeroin, kModePrintMovie, kModePrintCalendar}) {
    const std::string_view name = GetModeName(mode);
    // The flag is the name of the mode with IsDefault added, so a mode named Foo is registered
    // when FooIsDefault is set.
    if (settings_.GetFlag(fmt::format("{}IsDefault", name))) RegisterCommandMode(mode, name);
  }
}

const CStringTable& CCommonGame::GetScriptList() const { return scripts_->scriptList; }

// Gives -1 for a name that isn't in the list, which RegisterCommandMode takes as a refusal.
int CCommonGame::FindCommandNumber(std::string_view name) const {
  return FindPairNumber(scripts_->commandList, name).value_or(-1);
}

int CCommonGame::FindFunctionNumber(std::string_view name) const {
  return FindPairNumber(scripts_->functionList, name).value_or(-1);
}

// Adds nothing and returns false if the script language has no such command, the mode is disabled
// or the table is full. The order of registration counts, because Command takes the first entry
// that fits.
bool CCommonGame::RegisterCommandMode(int mode, std::string_view command) {
  const int number = FindCommandNumber(command);
  if (number < 0 || IsModeDisabled(mode) || scripts_->commandModes.size() == kMaxCommandModes) {
    return false;
  }
  scripts_->commandModes.push_back({number, mode});
  return true;
}

CScriptVM& CCommonGame::GetCurrentScriptVM() { return scripts_->Current().vm; }

int CCommonGame::GetScriptLevel() const { return scripts_->level; }

int CCommonGame::GetScriptNumber() const { return scripts_->Current().scriptNumber; }

bool CCommonGame::IsScriptRunning() const { return scripts_->running; }

void CCommonGame::SetScriptRunning(bool running) { scripts_->running = running; }

void CCommonGame::JumpToCase(int value) {
  CScriptVM& vm = GetCurrentScriptVM();
  // Without a matching case the position stays as it is, and the script goes on from there.
  if (const int position = vm.FindCase(-1, value); position != -1) vm.SetPC(position);
}

// Clears what the last game left in the story, the layers and the modes of play before the scripts
// start again. SetScriptRunning comes last, when everything that the script will meet is in its
// starting state.
void CCommonGame::StartNewGame(bool stopMusic, int variable, int32_t value) {
  ClearStoryVariables();
  // Has to come after the clearing, which could otherwise wipe the value that the new game is to
  // start with.
  SetVar(variable, value);
  story_.window.shown = false;
  SetBackScriptActive(false);
  SetAutoMode(0);
  SetLayerOffMask(0);
  layers_->ResetLayers();
  EndSkipRun();
  SetSceneReplay(false);
  OnNewGame();
  scripts_->Restart();
  if (stopMusic) StopBgm();
  TakeSkipFrames(-1);
  SetScriptRunning(true);
}

// Runs the script from yield to yield until one of them clears running or a failed script change
// comes round again. During a skip run messages and waits don't clear it, so many of them can pass
// in one frame. The list of failed changes starts empty each frame, which gives a failing call a
// new try.
void CCommonGame::RunScriptFrame() {
  scripts_->failedChanges.clear();
  scripts_->comesRound = false;
  while (scripts_->running && !scripts_->comesRound) ActOnYield(GetCurrentScriptVM().Run());
}

void CCommonGame::ActOnYield(ScriptYieldCode yield) {
  using enum ScriptYieldCode;
  switch (yield) {
    case kCommand:
      OnCommandYield();
      [[fallthrough]];
    case kMessage:
    case kWait:
    case kTransition:
    case kSelect:
      // In a skip run the script stays running, and RunScriptFrame goes straight on to the next
      // yield. Otherwise it pauses here until something sets it running again.
      if (!IsSkipRun()) SetScriptRunning(false);
      return;
    case kCallScript:
    case kCallScript2:
    case kJumpToScript:
    case kYieldPoint:
    case kYieldPoint2:
      // Running stays set, so the loop goes on at once with whichever level is now current.
      return;
    case kEndOfScript:
      return scripts_->Restart();
    case kEndOfSubScript:
      // Level 0 has no caller to go back to, so the story halts. From any other level the caller
      // goes on where it stopped.
      if (scripts_->level == 0) return HaltScript();
      --scripts_->level;
      return;
    case kEndOfGame:
      return EndGame();
    case kEndOfReplayPart:
      // Tries the next part first and leaves the replay only when there is none. Outside a replay
      // this yield does nothing.
      if (IsSceneReplay() && !NextReplayScene()) EndSceneReplay();
      return;
    case kEndOfCode:
    case kFailed:
      return HaltScript();
  }
}

// The script has nothing more to give, so not even a skip run may ask it again.
void CCommonGame::HaltScript() {
  EndSkipRun();
  SetScriptRunning(false);
}

void CCommonGame::EndGame() {
  CaptureScreenPicture();
  SaveSystemFile();
  StopSkipRun();
  SetNextMode(kModeTitle);
  SetScriptRunning(false);
}

void CCommonGame::CmdCallScript(SystemCommandCode code, std::string_view name) {
  // Taken before the level changes, so that it names the place of the call: level, script and
  // position. The same three values again in one frame mean that the script has come back to it.
  const ScriptState::FailedChange change{scripts_->level, scripts_->Current().name,
                                         GetCurrentScriptVM().GetPC()};
  int& level = scripts_->level;
  // A jump loads over the script of the current level, while a call goes one level down and so
  // keeps the caller for kEndOfSubScript. At the deepest level a call shows the box and then loads
  // over the current level as a jump does.
  if (code != SystemCommandCode::kJumpToScript) {
    if (level + 1 < ScriptState::kLevelCount) {
      ++level;
    } else {
      ShowBox(ScriptPath(name), Cp932("これ以上、下のスクリプトはよべません"));
    }
  }
  // The level keeps the script that it held and runs it from its start; one that never held any
  // has nothing to run, and the story stops there.
  if (scripts_->Load(level, name)) return;
  DebugLine(GetCurrentScriptVM().GetErrors().GetRecent());
  // A script that comes round to the same failure may be counting its tries, or may never stop:
  // it goes on in the next frame, so that the game draws and answers in between.
  auto& failed = scripts_->failedChanges;
  if (std::ranges::find(failed, change) != failed.end()) {
    scripts_->comesRound = true;
  } else {
    failed.push_back(change);
  }
}

// Registered modes come before the game's own commands. An entry whose mode has no screen is
// passed over, and if none is left the number goes to GameCommand.
void CCommonGame::Command(int number, ScriptArguments arguments) {
  EndSkipRun();
  for (const auto [command, mode] : scripts_->commandModes) {
    CModeBase* screen = GetMode(mode);
    if (command != number || !screen) continue;
    CaptureScreenPicture();
    // The screen gets its arguments before the mode is requested, so they are in place when it
    // opens.
    screen->SetArguments(arguments);
    SetNextMode(mode);
    return;
  }
  GameCommand(number, arguments);
}

void CCommonGame::Function(int number, ScriptArguments arguments) {
  if (number == scripts_->stopSkipFunction) {
    EndSkipRun();
  } else if (number == scripts_->saveSystemFileFunction) {
    SaveSystemFile();
  } else if (number == scripts_->layerFunction) {
    // The second argument is 1 when left out: 3 alone switches layer 3 on, 3 and 0 switch it off.
    // Without arguments nothing happens.
    if (!arguments.empty()) SetLayerEnabled(arguments[0], ArgumentOr(arguments, 1, 1) != 0);
  } else {
    GameFunction(number, arguments);
  }
}

void CCommonGame::StartSkipRun(bool stopsAtUnread) {
  // A run starts only from the message screen and never in a replay.
  if (GetCurrentMode() != kModePrintMessage || IsSceneReplay()) return;
  SetMessageRead(story_.messageNumber);
  story_.skipRun = {.running = true, .skipsDrawing = true, .stopsAtUnread = stopsAtUnread};
  // A run that passes unread messages too drops the layers at the start and asks for a full
  // redraw; one that stops at unread text leaves them as they are.
  if (!stopsAtUnread) {
    layers_->ResetLayers();
    RequestFullRedraw();
  }
  SetScriptRunning(true);
}

}  // namespace hextale
