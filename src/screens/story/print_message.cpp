/*
 * Shows the script's pages, waits and transitions, and sets the script running again once each is
 * done with. The game hands over one item at a time; Calc then moves time and input on, and Print
 * draws the result. A page goes through two stages, told apart by typing_: while it is set, the
 * budget worked out in Calc limits how many characters Print reveals, and afterwards the page
 * waits for a click, auto mode, skipping or the forced-speed timer. A pause just counts its
 * frames. Both kinds share command_, which decides the path through Calc and Print.
 */
#include "screens/story/print_message.h"

#include <algorithm>
#include <utility>

#include "core/engine/common_game.h"
#include "media/graphics/screen.h"
#include "screens/story/story_input.h"

namespace hextale {
namespace {

using enum SystemCommandCode;

constexpr int kWholePage = 10000;
constexpr int kMsPerSecond = 1000;
// The low 16 bits of an id are the message number, and all of them set means that it has none:
// 0x10005 is message 5, while 0x1FFFF has no number.
constexpr int kMessageNumberMask = 0xFFFF;
constexpr int kAutoModeKey = 'A';

}  // namespace

PrintMessage::PrintMessage(CCommonGame& game)
    : PrintMessage(game, CSettingsView::Load("PrintMessage")) {}

PrintMessage::PrintMessage(CCommonGame& game, const CSettingsView& settings)
    : CModeBase(game, kModePrintMessage), setup_(settings) {
  settings_ = settings;
  ReadFadeSettings();
}

// ---- What the game hands over ----

void PrintMessage::StartMessage(SystemCommandCode command, int32_t id, std::string_view text) {
  BeginTyping(id);
  // This has to follow BeginTyping, which sets the countdown for a page without voice. A voice of
  // 3000 ms with the default wait of 500 gives 3500.
  if (game_.HasMessageVoice()) autoCountdown_ = game_.GetVoiceLength() + setup_.waitAfterVoice;
  if (command != kContinueMessage) {
    command_ = command;
    page_.Clear();
  } else if (!IsMessage()) {
    // A pause leaves the lines of the page in place but overwrites command_, so text continued
    // after one goes on as a window page. Continued directly after a page, it keeps that page's
    // kind.
    command_ = kWindowMessage;
  }
  AppendLines(text);
  if (IsWindowPage()) {
    page_.KeepFirst(setup_.windowPage.maxLines);
  } else {
    page_.KeepLast(setup_.fullPage.maxLines);
  }
}

void PrintMessage::BeginTyping(int32_t id) {
  const int number = id & kMessageNumberMask;
  messageNumber_ = number == kMessageNumberMask ? std::nullopt : std::optional(number);
  typing_ = true;
  // Makes PrintName run for the new text even in a frame without a full redraw.
  nameShown_ = false;
  autoCountdown_ = setup_.waitWithoutVoice;
  timeAtForcedSpeed_ = 0;
  SetWindowVisible(true);
}

void PrintMessage::AppendLines(std::string_view text) {
  // Only the first line handed over can be a speaker, and only on a window page; the loop clears
  // the flag after it. The colour table is sure to be loaded when colorsNamesInBacklog is set.
  bool isSpeaker = IsWindowPage() && setup_.colorsNamesInBacklog;
  for (const std::string_view line : SplitMessageLines(text)) {
    const std::string_view kept = page_.Append(line);
    const Rgb color = isSpeaker ? ToRgb(setup_.nameColors->GetColorByName(kept)) : kWhiteRgb;
    game_.AddBacklogLine(kept, color);
    isSpeaker = false;
  }
}

void PrintMessage::StartWait(int frames) { StartPause(kWait, frames); }

void PrintMessage::StartTransition(int /*pattern*/, int frames) { StartPause(kTransition, frames); }

void PrintMessage::StartPause(SystemCommandCode command, int frames) {
  command_ = command;
  // A negative length counts as zero, and such a pause is over at the first Calc.
  pauseLength_ = std::max(frames, 0);
  pauseElapsed_ = 0;
  RequestFullRedraw();
}

void PrintMessage::SetWindowVisible(bool visible) {
  // The old hidden_ equals the new visible exactly when the state changes, so a repeated call asks
  // for no redraw.
  if (std::exchange(hidden_, !visible) == visible) RequestFullRedraw();
}

void PrintMessage::PrepareExitScreen() {
  if (!fades_.exit.capturesScreen) return;
  game_.RestoreMouseBackground();
  CreateExitScreen();
}

SavedPage PrintMessage::GetSavedState() const {
  SavedPage state{.command = static_cast<int32_t>(command_), .lines = {}};
  for (int i = 0; i < page_.GetLineCount(); ++i) state.lines.emplace_back(page_.GetLine(i));
  return state;
}

void PrintMessage::RestoreSavedState(const SavedPage& state) {
  // Used for pages too, since it sets the command and clears the pause counters. A restored pause
  // has length zero and therefore ends at once.
  StartPause(static_cast<SystemCommandCode>(state.command), 0);
  // Whatever is neither a pause nor a full page becomes a window page, so command_ holds one of
  // the four kinds that the rest of the class tells apart.
  if (IsMessage() && command_ != kFullMessage) command_ = kWindowMessage;
  page_.Clear();
  for (const std::string& line : state.lines) page_.Append(line);
}

void PrintMessage::ResetAfterLoad() {
  // Typing starts over with the lines that are already on the page, under the message number that
  // the game holds.
  page_.Rewind();
  BeginTyping(game_.GetMessageNumber());
}

// ---- Conditions ----

bool PrintMessage::IsMessage() const { return command_ != kWait && command_ != kTransition; }

bool PrintMessage::IsSpeedForced() const { return game_.GetForcedMessageSpeed() > 0; }

bool PrintMessage::AreKeysFree() const { return !IsSpeedForced() && !game_.GetKeyLock(); }

bool PrintMessage::AreClicksLocked() const { return IsSpeedForced() || game_.GetAutoLock(); }

bool PrintMessage::IsAdvanceInput() const {
  return mouse_.IsClicked(kLeftButton) || game_.IsKeyTriggered(kKeyEnter) ||
         (setup_.wheelDownIsClick && mouse_.GetWheel() < 0);
}

bool PrintMessage::MaySkipPage() const {
  // A page without a number can't be known as read, so it is skipped only when unread text may be
  // skipped as well.
  return skipsUnread_ || (messageNumber_ && game_.IsMessageRead(*messageNumber_));
}

// ---- The step ----

void PrintMessage::Init() {
  skipsUnread_ = game_.IsSkipUnread();
  budgetRemainder_ = 0;
  speedIndex_ = game_.GetConfig(kConfigMessageSpeed);
  // With both cleared, a skip mode that is on at the first step counts as just switched on, which
  // lets CalcCompletePage pass even an unread page. The page and the pause aren't touched here, so
  // returning from another screen resumes them.
  skipping_ = wasSkipping_ = false;
  game_.ResetOptionButton();
  game_.ResumeLoopedSounds();
}

int PrintMessage::Calc() {
  TakeFrames();
  // Must come before CalcMessage, which may raise the budget to the whole page.
  UpdateTextBudget();
  game_.CalcEffectLayers();
  wasSkipping_ = skipping_;
  skipping_ = game_.IsSkipMode() && !IsSpeedForced() && !game_.GetSkipLock();
  if (game_.IsSystemScriptMode()) return CalcSystemScript();

  UpdateSkipAndAuto();
  if (IsMessage()) return CalcMessage();
  CalcPause();
  return kNoMode;
}

void PrintMessage::TakeFrames() {
  // A pause asks for the frames it has left, but at least one: 30 frames with 28 elapsed give 2. A
  // page passes 0.
  framesTaken_ = game_.TakeSkipFrames(IsMessage() ? 0 : std::max(1, pauseLength_ - pauseElapsed_));
  if (!IsMessage()) pauseElapsed_ += framesTaken_;
}

void PrintMessage::UpdateTextBudget() {
  // Forced speeds count from 1 and the table from 0, so forced speed 1 uses speeds[0].
  const int index = IsSpeedForced() ? game_.GetForcedMessageSpeed() - 1 : speedIndex_;
  const int speed = setup_.speeds[std::clamp(index, 0, MessageSetup::kSpeedCount - 1)];
  // Milliseconds times characters per second are thousandths of a character, and what doesn't make
  // a whole one is carried over. At speed 40, a frame of 16 ms gives 640: no character yet. The
  // next makes 1280: one character, with 280 left. The product is 64 bits wide because a
  // configured speed can be as high as INT32_MAX.
  const int64_t thousandths = int64_t{game_.GetFrameTime()} * speed + budgetRemainder_;
  budgetRemainder_ = static_cast<int>(thousandths % kMsPerSecond);
  budget_ = static_cast<int>(std::clamp<int64_t>(thousandths / kMsPerSecond, 0, kWholePage));
}

// A player who reaches for the mouse wants to read at their own pace again. A skip still has its
// say in this frame, so a page that it would pass is passed, and the next one waits.
void PrintMessage::UpdateSkipAndAuto() {
  if (!mouse_.IsClicked(kLeftButton) && !mouse_.IsHeld(kRightButton) && !AsksForBacklog(input_)) {
    return;
  }
  SwitchAutoMode(false);
  if (skipping_) game_.SetSkipMode(false);
}

int PrintMessage::CalcSystemScript() {
  if (!mouse_.IsHeld(kLeftButton) && !mouse_.IsHeld(kRightButton)) return kNoMode;
  game_.OnCutSound();
  return kModeTitle;
}

void PrintMessage::CalcPause() {
  // Skipping or advancing moves the pause to its end, so a transition is also drawn in its final
  // state.
  if (skipping_ || (IsAdvanceInput() && !AreClicksLocked())) pauseElapsed_ = pauseLength_;
  if (pauseElapsed_ >= pauseLength_) game_.SetScriptRunning(true);
}

int PrintMessage::CalcMessage() {
  const ButtonCode option = CheckOptionButton();
  if (HandleButtonCode(option) == 0) {
    return game_.EnterSystemScreen(kModeSystemMenu, kModePrintMessage);
  }
  if (IsBeingPushed(option)) return kNoMode;

  if (typing_) {
    CalcWhilePrinting();
  } else if (hidden_) {
    CalcWhileHidden();
  } else {
    return CalcCompletePage(/*takesShortcuts=*/option == ButtonCode::kNone);
  }
  return kNoMode;
}

// The button counts only on a complete, visible page with free keys; otherwise the step goes on as
// if nothing was pressed.
ButtonCode PrintMessage::CheckOptionButton() {
  return AreKeysFree() && !typing_ && !hidden_ ? game_.CheckOptionButton() : ButtonCode::kNone;
}

void PrintMessage::CalcWhilePrinting() {
  // Skipping reveals the page and lets the script go on at once. A click only reveals it, and the
  // page then needs another one to turn.
  if (skipping_ && MaySkipPage()) {
    ResumeScript();
  } else if (IsAdvanceInput() && !AreClicksLocked()) {
    SwitchAutoMode(false);
  } else {
    return;
  }
  // Replaces this step's budget, so that the next Print shows all the remaining text although
  // typing has already ended.
  budget_ = kWholePage;
  typing_ = false;
}

void PrintMessage::CalcWhileHidden() {
  if (!AsksToShowWindow(input_)) return;
  SwitchAutoMode(false);
  SetWindowVisible(true);
}

int PrintMessage::CalcCompletePage(bool takesShortcuts) {
  if (AreKeysFree() && game_.GetScriptAutoMode() == 0 && AsksToHideWindow(input_)) {
    SetWindowVisible(false);
    return kNoMode;
  }
  if (AreKeysFree() && AsksForBacklog(input_)) return OpenBacklog();

  // IsPageOver moves the timers on, so it may be called only once per step.
  if (IsPageOver()) {
    game_.OnCutSound();
    // The step in which skipping starts passes the current page even if it is unread; from then on
    // MaySkipPage decides.
    ResumeScript();
  } else if (skipping_ && (!wasSkipping_ || MaySkipPage())) {
    ResumeScript();
  } else if (AreKeysFree()) {
    if (game_.IsKeyTriggered(kAutoModeKey)) SwitchAutoMode(true);
    if (takesShortcuts) return CheckShortcutKeys();
  }
  return kNoMode;
}

bool PrintMessage::IsPageOver() {
  bool autoDue = UpdateAutoWait();
  bool advances = IsAdvanceInput();
  if (IsSpeedForced()) {
    autoDue = false;
    // Under forced speed only the clock turns the page, not input or auto mode. The time is
    // compared before it is increased: with 2000 ms and frames of 16 ms, 125 steps fill it and the
    // next one turns the page.
    advances = timeAtForcedSpeed_ >= setup_.waitAtForcedSpeed;
    timeAtForcedSpeed_ += game_.GetFrameTime();
  }
  // A page turned by the player or by the forced clock ends auto mode. When auto mode is due in
  // the same step, it stays on.
  if (advances && !autoDue) SwitchAutoMode(false);
  return advances || autoDue;
}

bool PrintMessage::UpdateAutoWait() {
  if (game_.GetConfig(kConfigAutoMode) == 0) {
    autoCountdown_ = 1;  // So that switching it on turns the page at once.
    return false;
  }
  // Reached only from a complete, visible page, so the countdown stands still during typing and
  // while the window is hidden.
  autoCountdown_ -= game_.GetFrameTime();
  return autoCountdown_ <= 0;
}

int PrintMessage::OpenBacklog() {
  game_.StoreSaveSnapshot();
  game_.PlaySettingSound(setup_.backlogSound);
  return Visit(kModeBackLog);
}

int PrintMessage::CheckShortcutKeys() {
  const int mode = game_.CheckShortcutKeys(kModePrintMessage);
  if (mode == kNoMode) return kNoMode;
  SwitchAutoMode(false);
  return ExitMode(mode);
}

void PrintMessage::SwitchAutoMode(bool on) { game_.SetConfig(kConfigAutoMode, on); }

void PrintMessage::ResumeScript() {
  // A page counts as read when it is passed, not when it is first shown.
  if (messageNumber_) game_.SetMessageRead(*messageNumber_);
  game_.SetScriptRunning(true);
}

// ---- Drawing ----

void PrintMessage::Print() {
  // A transition is drawn without the layers and text of the other kinds, and anew each time.
  if (command_ == kTransition) {
    RequestFullRedraw();
    game_.PrintScriptTransition(pauseElapsed_);
  } else {
    game_.PrintEffectLayers(LayerPass::kBelowText);
    if (command_ == kWait) {
      PrintWait();
    } else if (!hidden_) {
      PrintText();
    }
    game_.PrintEffectLayers(LayerPass::kAboveText);
    // Follows both passes, so that the layers below and above the text show the same moment. It
    // moves them by as many frames as this step took.
    game_.AdvanceEffectLayers(framesTaken_);
  }
  const bool showsOptionButton =
      IsMessage() ? !hidden_ : setup_.keepsOptionButton && !game_.IsSystemScriptMode();
  if (showsOptionButton && AreKeysFree()) game_.RequestOptionButton();
}

void PrintMessage::PrintWait() {
  if (IsFullRedraw() && !game_.IsSystemScriptMode()) game_.PrintMessageWindow(/*withName=*/false);
}

void PrintMessage::PrintText() {
  const bool redraws = IsFullRedraw();
  const bool hasListedName =
      setup_.namesMustBeListed && setup_.nameColors->FindName(page_.GetLine(0)) != -1;
  if (IsWindowPage() && redraws) game_.PrintMessageWindow(hasListedName);

  const bool hasName =
      IsWindowPage() && setup_.nameLine && (hasListedName || !setup_.namesMustBeListed);
  if (hasName && (redraws || !nameShown_)) PrintName();

  const PageLayout& layout = IsWindowPage() ? setup_.windowPage : setup_.fullPage;
  const int firstLine = hasName ? 1 : 0;
  if (page_.Type(game_.GetTextPrinter(), layout, setup_.textStyle, firstLine, budget_, redraws)) {
    typing_ = false;
  }
  if (!typing_ && !IsSpeedForced()) RequestCursor();
}

void PrintMessage::PrintName() {
  const std::string_view name = page_.GetLine(0);
  TextStyle style = setup_.nameLine->style;
  if (setup_.nameColors) style.color = ToRgb(setup_.nameColors->GetColorByName(name));
  game_.GetTextPrinter().Print(setup_.nameLine->GetPosition(name), name, style);
  nameShown_ = true;
}

void PrintMessage::RequestCursor() {
  game_.OnMessageWait();
  if (IsWindowPage()) return game_.ShowMessageCursor();
  // On a full page the cursor follows the text. At size 24 and spacing 1, a last line of length 10
  // puts it 250 pixels right of the origin; three lines with a step of 30 put it 60 down, plus the
  // top of the last row.
  const int advance = setup_.textStyle.size + setup_.textStyle.spacing;
  const Point textEnd{advance * page_.GetLastLineLength(),
                      setup_.fullPage.step.y * (page_.GetLineCount() - 1) + page_.GetLastRowTop()};
  game_.SetMessageCursor(setup_.fullPage.origin + textEnd);
}

}  // namespace hextale
