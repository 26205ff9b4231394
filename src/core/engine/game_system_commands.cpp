// The system commands of a script, and those of them that deal with text.

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "core/engine/back_script.h"
#include "core/engine/common_game.h"
#include "core/engine/mode_base.h"
#include "core/engine/story_screens.h"
#include "core/script/script_vm.h"
#include "media/graphics/screen.h"
#include "media/layers/effect_layers_front.h"
#include "platform/platform.h"

namespace hextale {
namespace {

constexpr size_t kMaxDebugTitleLength = 62;
// A message with this number never stops a skip run.
constexpr int kNoMessageNumber = -1;

/// How the message-number commands ask for the window.
enum WindowOperand { kAsTheMessageWants = 0, kWithoutWindow = 1, kWithWindow = 2 };

/// Scripts switch an override off with 0 or with -1.
int32_t OverrideValue(int32_t operand) { return operand == -1 ? 0 : operand; }

}  // namespace

void CCommonGame::SystemCommand(SystemCommandCode code, ScriptArguments operands,
                                std::string_view text) {
  using enum SystemCommandCode;
  // A missing first operand falls back to the default of ArgumentOr, so the cases below need no
  // test for empty operands.
  const int32_t value = ArgumentOr(operands, 0);
  switch (code) {
    case kWindowMessage:
    case kFullMessage:
    case kContinueMessage:
      return CmdPrintMessage(code, value, text);
    case kWait:
      return CmdWait(value);
    case kSetMessageNumber:
      return CmdSetMessageNumber(operands);
    case kSetMessageNumberEx:
      return CmdSetMessageNumberEx(operands);
    case kShowMessageWindow:
      story_.window.shown = true;
      return;

    case kMusic:
      return CmdMusic(operands);
    case kVoice:
      return CmdVoice(operands);
    case kSound:
      return CmdSound(operands);

    case kPrepareTransition:
      return CmdPrepareTransition();
    case kTransition:
      return CmdTransition(value, ArgumentOr(operands, 1));
    case kResetLayers:
      return layers_->ResetLayers();
    case kResetLayer:
      return layers_->ResetLayer(value);
    case kStartEffect:
      return CmdStartEffect(operands);
    case kLoadLayerPicture:
      return CmdLoadLayerPicture(value, text);
    case kSetLayerRects:
      return CmdSetLayerRects(operands);

    case kSetCgFlag:
      return CmdSetCgFlag(value, ArgumentOr(operands, 1));
    case kSetFilmFlag:
      return CmdSetFilmFlag(value);
    case kCallScript:
    case kCallScript2:
    case kJumpToScript:
      return CmdCallScript(code, text);
    case kSetDebugTitle1:
    case kSetDebugTitle2:
      // The comparison serves as the index: false is entry 0 for the first title, true is entry 1
      // for the second.
      story_.debugTitles[code == kSetDebugTitle2] = CutText(text, kMaxDebugTitleLength);
      return;
    default:
      // Codes not named above go on to CmdSetOption, which ignores those that it doesn't know
      // either.
      return CmdSetOption(code, value);
  }
}

void CCommonGame::CmdSetOption(SystemCommandCode code, int32_t value) {
  using enum SystemCommandCode;
  ScriptOverrides& overrides = story_.overrides;
  switch (code) {
    case kSetAutoMode:
      // A value of 2 switches auto mode off, just as 0 does.
      SetAutoMode(value == 2 ? 0 : value);
      break;
    case kSetFrameTime:
      // Three cases: a positive value sets the frame time, 0 resets it and a negative one leaves
      // it alone.
      if (value > 0) SetFrameTime(value);
      if (value == 0) ResetFrameTime();
      break;
    case kResetFrameTime:
      ResetFrameTime();
      break;
    case kSetConfigMask:
      // Here 0 keeps the present mask and a negative value clears it: 5 sets 5, -1 sets 0.
      if (value != 0) overrides.configMask = std::max(value, 0);
      DebugLine(fmt::format("[configMask={}]", overrides.configMask));
      break;
    case kSetWindowNumber:
      DebugLine(fmt::format("[window={} (script)]", value));
      SetScriptWindowNumber(value);
      break;
    case kSetMouseNumber:
      SetScriptMouseNumber(value);
      break;
    case kSetCursorNumber:
      SetScriptCursorNumber(value);
      break;
    case kSetMessageSpeed:
      overrides.messageSpeed = OverrideValue(value);
      break;
    case kSetClickLock:
      overrides.clickLock = OverrideValue(value);
      break;
    case kSetSkipLock:
      overrides.skipLock = OverrideValue(value);
      break;
    case kSetKeyLock:
      overrides.keyLock = OverrideValue(value);
      break;
    default:
      break;
  }
}

// Hands the text to the message screen and makes it the current message. In a skip run the message
// is only marked as read, and its screen isn't requested.
void CCommonGame::CmdPrintMessage(SystemCommandCode code, int number, std::string_view text) {
  story_.window.shown = code == SystemCommandCode::kWindowMessage;
  // Has to follow the line above: a window request left by an earlier message-number command
  // outranks the kind of message.
  ApplyPendingWindowState();
  if (auto* screen = GetModeAs<MessageScreen>(kModePrintMessage)) {
    // The script number fills the upper 16 bits and the message the lower ones: script 2 and
    // message 5 give 0x20005. The mask keeps a negative number out of the script's half; -1
    // becomes 0xFFFF.
    screen->StartMessage(code, GetScriptNumber() << 16 | (number & 0xFFFF), text);
  }
  story_.messageNumber = number;
  if (IsSkipRun()) {
    SetMessageReadFlag(number);
  } else {
    RequestMessageScreen();
  }
}

void CCommonGame::CmdWait(int frames) {
  ApplyPendingWindowState();
  // While the back script is active it takes the wait itself, and the message screen isn't
  // touched.
  if (IsBackScriptActive()) {
    backScript_->StartWait(frames);
    if (frames == 0) PrintBackScript();
    return;
  }
  if (auto* screen = GetModeAs<MessageScreen>(kModePrintMessage)) screen->StartWait(frames);
  // A wait of 0 frames draws the message screen at once instead of asking for a change of mode.
  if (frames == 0) {
    EraseOverlays();
    if (CModeBase* mode = GetMode(kModePrintMessage)) mode->Print();
  } else if (!IsSkipRun()) {
    RequestMessageScreen();
  }
}

void CCommonGame::CmdSelect(const ScriptChoice& choice) {
  story_.window.shown = false;
  story_.choiceNumber = choice.number;
  if (auto* screen = GetModeAs<ChoiceScreen>(kModeSelectMessage)) {
    const CScriptVM& vm = GetCurrentScriptVM();
    screen->AddBacklogHeader();
    int row = 0;
    for (const int index : choice.questionRows) {
      const std::string_view marked = vm.GetString(index);
      // The first character of a question row is a mark and isn't shown. An empty row has none,
      // and substr(1) on it would throw.
      screen->SetChoiceText(row++, marked.substr(marked.empty() ? 0 : 1));
    }
    for (const int index : choice.choices) screen->SetChoiceText(row++, vm.GetString(index));

    const int choices = static_cast<int>(choice.choices.size());
    // By now row counts questions and choices together: with 2 questions and 3 choices it is 5,
    // and 5 - 3 gives back the 2 questions.
    screen->SetRowCounts(row - choices, choices);
    // Without a choice of its own for running out of time, the number just past the last choice
    // stands for it: 4 for 3 choices.
    screen->SetTimeLimit(choice.timeLimit,
                         choice.timeOutChoice != 0 ? choice.timeOutChoice : choices + 1);
  }
  // A choice needs the player. With the skip run ended, ActOnYield pauses the script at the select
  // yield instead of running on.
  EndSkipRun();
  SetNextMode(kModeSelectMessage);
}

void CCommonGame::CmdSetMessageNumber(ScriptArguments operands) {
  if (!operands.empty()) {
    story_.messageNumber = operands[0];
    if (StopsSkipRun(operands[0])) EndSkipRun();
  }
  // The request isn't carried out here: it waits until CmdPrintMessage or CmdWait applies it. A
  // missing operand counts as 0, while an unknown one returns early and leaves both the last
  // request and the message voice as they are.
  switch (ArgumentOr(operands, 1, kAsTheMessageWants)) {
    case kAsTheMessageWants:
      story_.window.pending = MessageWindowState::kNoRequest;
      break;
    case kWithoutWindow:
      story_.window.pending = MessageWindowState::kHide;
      break;
    case kWithWindow:
      story_.window.pending = MessageWindowState::kShow;
      break;
    default:
      return;
  }
  ClearMessageVoice();
}

void CCommonGame::CmdSetMessageNumberEx(ScriptArguments operands) {
  if (operands.empty()) return;
  // Only the drawing comes back at an unread message; the run itself isn't ended here, as
  // CmdSetMessageNumber does it.
  if (StopsSkipRun(operands[0])) story_.skipRun.skipsDrawing = false;
  const bool isWindowMessage = ArgumentOr(operands, 1, 3) == 0;
  const int32_t request = ArgumentOr(operands, 2, MessageWindowState::kNoRequest);
  story_.window.pending = request;
  // An explicit request outranks the second operand: 7, 0, 1 hides the window although the 0 asks
  // for one. Without such a request the second operand decides, and leaving it out means no
  // window.
  story_.window.shown = request == kWithWindow || (request != kWithoutWindow && isWindowMessage);
}

// True only in a run that stops at unread text, and only for a real message number that hasn't
// been read.
bool CCommonGame::StopsSkipRun(int message) const {
  return IsSkipRun() && story_.skipRun.stopsAtUnread && message != kNoMessageNumber &&
         !IsMessageRead(message);
}

void CCommonGame::ApplyPendingWindowState() {
  // Taking the request also clears it, so it holds for one message or wait and not for those after
  // it.
  const int32_t request = std::exchange(story_.window.pending, MessageWindowState::kNoRequest);
  if (request == MessageWindowState::kHide) story_.window.shown = false;
  if (request == MessageWindowState::kShow) story_.window.shown = true;
}

void CCommonGame::RequestMessageScreen() {
  // The mode is requested only when coming from another screen, but the redraw is needed either
  // way, as the text has changed.
  if (GetCurrentMode() != kModePrintMessage) SetNextMode(kModePrintMessage);
  RequestFullRedraw();
}

}  // namespace hextale
