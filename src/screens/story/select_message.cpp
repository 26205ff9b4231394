/*
 * Presents a question with its choices and sends the script to the case picked by a click or by
 * the time limit. The game first hands over texts, row counts and limit; Init then resets the
 * screen around them, so the counts must be set by then. Each Calc goes through appearing, a
 * decision under way, the hidden state or choosing, in that order. Choices are indexed from 0 on
 * the screen but from 1 in decision_, which OnFinished passes to the script after the screen
 * closes.
 */
#include "screens/story/select_message.h"

#include <algorithm>
#include <utility>

#include "base/arithmetic.h"
#include "base/text.h"
#include "core/engine/common_game.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"
#include "media/graphics/screen_filters.h"
#include "screens/story/story_input.h"
#include "widgets/drawing.h"

namespace hextale {
namespace {

constexpr size_t kMaxEntryBytes = 254;
constexpr int kClosingLines = 3;
constexpr Rgb kClosingColor{128, 128, 128};
constexpr Rgb kTimeOutColor{255, 64, 128};

}  // namespace

SelectMessage::SelectMessage(CCommonGame& game) : CModeBase(game, kModeSelectMessage) {
  LoadSettings("SelectMessage");
  ReadFadeSettings();
  window_.emplace(settings_, game.GetTextPrinter());
  timerDisplay_.emplace(settings_);
  background_ = settings_.GetInt("backPrintMode", kColor);
  hasOptions_ = settings_.GetFlag("optionOk");
  // Having the options implies having the backlog, whatever its own flag says.
  hasBacklog_ = hasOptions_ || settings_.GetFlag("backLogOk", true);
  mayLookAwayWhenTimed_ = settings_.GetFlag("timeLimitOptionOk");
  if (settings_.GetFlag("useScrollFlag")) CreateUpDownButtons();
  if (upDownButtons_) upDownButtons_->SetBackground(nullptr);
}

// ---- What the game hands over ----

void SelectMessage::AddBacklogHeader() {
  game_.AddBacklogLine(Cp932("　"));
  game_.AddBacklogLine(settings_.GetString("backlogMessage", Cp932("#足選択肢")),
                       settings_.GetRgb("backlogMessageColor*", {64, 192, 255}));
}

void SelectMessage::SetChoiceText(int row, std::string_view text) {
  if (!InRange(row, kMaxEntries)) return;
  StoreEntry(row, text);
  // The backlog gets the stored text, which has been cut to length. Restoring a save goes through
  // StoreEntry instead and so adds no lines here.
  game_.AddBacklogLine(entries_[row]);
  window_->RestartAppearing();
}

void SelectMessage::StoreEntry(int row, std::string_view text) {
  entries_[row] = CutText(text, kMaxEntryBytes);
}

void SelectMessage::SetRowCounts(int questionRows, int choices) {
  questionRows_ = std::clamp(questionRows, 0, kMaxEntries);
  // Question and choices share the entries, and the question goes first: 10 question rows leave
  // room for at most 54 choices.
  choices_ = std::clamp(choices, 0, kMaxEntries - questionRows_);
}

void SelectMessage::SetTimeLimit(int limit, int timeOutChoice) {
  // A negative limit names a variable: -5 reads variable 5. A result of 0 means that there is no
  // limit.
  remainingTime_ = timeLimit_ = limit < 0 ? std::max(game_.GetVar(-limit), 0) : limit;
  timeOutChoice_ = timeOutChoice;
}

SavedChoice SelectMessage::GetSavedState() const {
  return {.rows = {entries_.begin(), entries_.begin() + questionRows_ + choices_},
          .questionRows = questionRows_,
          .timeLimit = timeLimit_,
          .timeOutChoice = timeOutChoice_,
          .timeLeft = remainingTime_};
}

void SelectMessage::RestoreSavedState(const SavedChoice& state) {
  const int rows = std::min(static_cast<int>(state.rows.size()), kMaxEntries);
  for (int row = 0; row < rows; ++row) StoreEntry(row, state.rows[row]);
  const int questionRows = std::clamp(state.questionRows, 0, rows);
  SetRowCounts(questionRows, rows - questionRows);
  SetTimeLimit(state.timeLimit, state.timeOutChoice);
  // Must follow SetTimeLimit, which sets the clock back to the full limit.
  remainingTime_ = std::clamp(state.timeLeft, 0, timeLimit_);
}

// ---- The step ----

void SelectMessage::Init() {
  pointedChoice_.reset();
  decision_.reset();
  hasJumped_ = false;
  // The request to start hidden holds for one Init only.
  hidden_ = std::exchange(hidesOnReturn_, false);
  firstShownChoice_ = 0;
  game_.ResetOptionButton();
  // A page moves the choices by one row, not by a screenful. With 2 question rows, 10 choices and
  // 8 rows in the window there are 12 - 8 + 1 = 5 pages, and the last begins at choice 4. When
  // everything fits, there is one page.
  buttonGroup_.SetPageMax(std::max(questionRows_ + choices_ - window_->GetRowCount() + 1, 1));
  buttonGroup_.SetPage(0);
  PrepareButtonGroup();
  window_->Open(IsTimed());
  PrepareBackground();
  game_.ResumeLoopedSounds();
}

void SelectMessage::PrepareBackground() {
  game_.EraseOverlays();
  if (background_ == kColor) FilterScreenFill(settings_.GetRgb("backColor*"));
  if (background_ == kPicture &&
      LoadSysPicture(commonBack_, settings_.GetString("backFileName", "sel_bg"))) {
    // The picture only passes through commonBack_ onto the screen; afterwards the same object is
    // resized and takes a copy of the screen. If the picture doesn't load, the copy holds what the
    // screen already showed.
    commonBack_.PutWhole({}, /*transparent=*/false);
  }
  commonBack_.Resize(kScreenSize);
  commonBack_.CaptureScreen();
}

int SelectMessage::Calc() {
  // While the texts appear nothing can be chosen, and the clock stands still. It also stands still
  // while the window is hidden, since only CalcPointing leads to CalcTimeLimit.
  if (window_->IsAppearing()) {
    window_->StepAppearing();
    game_.CheckOptionButton();
    return kNoMode;
  }
  if (decision_) return CalcDecided();
  if (!hidden_) return CalcChoosing();

  window_->StepCursorAnime();
  if (AsksToShowWindow(input_)) SetWindowVisible(true);
  return kNoMode;
}

// A delay of 5 closes the screen in the fifth step after the click, and a delay of 0 in the first.
int SelectMessage::CalcDecided() { return --decisionDelay_ > 0 ? kNoMode : ExitMode(kNoMode); }

int SelectMessage::CalcChoosing() {
  if (hasOptions_ && MayLookAway()) {
    const ButtonCode option = game_.CheckOptionButton();
    if (HandleButtonCode(option) == 0) return OpenSystemMenu();
    if (IsBeingPushed(option)) return kNoMode;
  }
  const ButtonCode pager = buttonGroup_.Calc(input_);
  if (HandleButtonCode(pager) != -1) {
    firstShownChoice_ = buttonGroup_.GetPage();
    return kNoMode;
  }
  window_->StepCursorAnime();
  return CalcPointing(IsBeingPushed(pager));
}

int SelectMessage::CalcPointing(bool isPaging) {
  pointedChoice_ = HitTest(mouse_.GetPosition());
  if (pointedChoice_ && mouse_.IsClicked(kLeftButton)) {
    game_.PlaySettingSound(settings_.GetInt("selectSound"));
    // Decide must come before EndBacklogEntry, because it finds the choice's line by counting back
    // from the end of the backlog.
    Decide(*pointedChoice_ + 1, settings_.GetInt("clickingTime", 5));
    EndBacklogEntry();
    // Removes the cursor bar for the rest of the delay.
    pointedChoice_.reset();
    return kNoMode;
  }
  if (!MayLookAway()) return CalcTimeLimit();

  if (AsksToHideWindow(input_)) {
    SetWindowVisible(false);
    return kNoMode;
  }
  if (hasBacklog_ && AsksForBacklog(input_) && !isPaging) return OpenBacklog();
  const int shortcut = hasOptions_ ? game_.CheckShortcutKeys(kModeSelectMessage) : kNoMode;
  return shortcut != kNoMode ? ExitMode(shortcut) : CalcTimeLimit();
}

int SelectMessage::CalcTimeLimit() {
  if (!IsTimed()) return kNoMode;
  remainingTime_ = std::max(remainingTime_ - game_.GetFrameTime(), 0);
  if (remainingTime_ > 0) return kNoMode;
  // As after a click, the decision must be made before lines are added to the backlog. A time-out
  // choice outside the list colours no line but is still passed to the script.
  Decide(timeOutChoice_, /*delay=*/0);
  game_.AddBacklogLine(Cp932("制限時間オーバー"), kTimeOutColor);
  EndBacklogEntry();
  return ExitMode(kNoMode);
}

int SelectMessage::GetShownChoiceCount() const {
  // The question rows stay in place and take room from the choices. If they fill the window, the
  // result is zero or less and the loops over it don't run.
  return std::min(window_->GetRowCount() - questionRows_, choices_ - firstShownChoice_);
}

std::optional<int> SelectMessage::HitTest(Point point) const {
  for (int i = 0; i < GetShownChoiceCount(); ++i) {
    if (window_->GetRowArea(questionRows_ + i).Contains(point)) return firstShownChoice_ + i;
  }
  return std::nullopt;
}

void SelectMessage::SetWindowVisible(bool visible) {
  hidden_ = !visible;
  if (visible) buttonGroup_.Reset();
  game_.PlaySettingSound(settings_.GetInt(visible ? "windowOnSound" : "windowOffSound"));
}

void SelectMessage::Decide(int choice, int delay) {
  decision_ = choice;
  decisionDelay_ = std::max(delay, 0);
  if (choice < 1 || choice > choices_) return;
  game_.SetBacklogLineColor(choices_ - choice + 1,
                            settings_.GetRgb("backlogSelectColor*", {192, 232, 255}));
}

void SelectMessage::EndBacklogEntry() {
  for (int i = 0; i < kClosingLines; ++i) {
    game_.AddBacklogLine(Cp932("　　　　　　　　　　　　・"), kClosingColor);
  }
}

int SelectMessage::OpenSystemMenu() {
  game_.StoreSaveSnapshot();
  game_.SetSavedTextMode(kModeSelectMessage);
  game_.MakeMiniCg();
  return Visit(kModeSystemMenu);
}

int SelectMessage::OpenBacklog() {
  game_.StoreSaveSnapshot();
  game_.PlaySettingSound(settings_.GetInt("backlogSound"));
  return Visit(kModeBackLog);
}

void SelectMessage::OnFinished() {
  // Without a decision the player has only left for another screen, and the script must keep
  // waiting.
  if (!decision_) return;
  // A script that stops without asking for another screen brings us here again.
  if (!std::exchange(hasJumped_, true)) game_.JumpToCase(*decision_);
  game_.SetScriptRunning(true);
}

// ---- Drawing ----

void SelectMessage::Print() {
  RequestFullRedraw();
  if (!window_->IsAppearing()) window_->StepCursorAnime();
  if (background_ == kLiveLayers) {
    // No other step of this screen moves the live layers, so it happens here, one frame per Print.
    game_.CalcEffectLayers();
    game_.AdvanceEffectLayers(1);
    game_.PrintEffectLayers(LayerPass::kBelowText);
  } else {
    PrintBackground();
  }
  if (!hidden_) PrintRows();
  if (background_ == kLiveLayers) game_.PrintEffectLayers(LayerPass::kAboveText);
  if (hidden_) return;

  if (MayLookAway()) game_.RequestOptionButton();
  if (IsTimed()) timerDisplay_->Print(remainingTime_, timeLimit_);
  buttonGroup_.Print();
}

void SelectMessage::PrintRows() {
  window_->PrintPanel();
  for (int row = 0; row < questionRows_; ++row) {
    window_->PrintRow(row, entries_[row], /*withCursor=*/false);
  }
  for (int i = 0; i < GetShownChoiceCount(); ++i) {
    const int choice = firstShownChoice_ + i;
    // The row on the screen ignores scrolling, but the entry doesn't: with 2 question rows and
    // choice 4 shown first, row 2 shows entries_[6]. An empty pointedChoice_ equals no choice, so
    // no row gets the bar then.
    window_->PrintRow(questionRows_ + i, entries_[questionRows_ + choice],
                      choice == pointedChoice_);
  }
}

}  // namespace hextale
