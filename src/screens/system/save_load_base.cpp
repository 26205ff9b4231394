/*
 * Lays out a grid of slots, shows one page of saves in it and turns a click into a choice. Calc
 * has two states, told apart by blinkedFrames_: empty, it serves the buttons and the mouse; set by
 * AcceptClick, it only counts frames until Execute. The derived screen decides through GetCursor
 * which slots can be chosen and through OnSlotClicked whether a click is accepted.
 */
#include "screens/system/save_load_base.h"

#include <fmt/core.h>

#include "core/engine/common_game.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

constexpr int kMaxPages = 10000;
constexpr int kMaxSlotsInRow = 32;

}  // namespace

CSaveLoadBase::CSaveLoadBase(CCommonGame& game, int modeNumber, std::string_view settingsName)
    : CModeBase(game, modeNumber) {
  LoadUsualSettings(settingsName);
  backgroundName_ = settings_.GetString("fileNameBG", fmt::format("{}_bg", settingsName));
  pageCount_ = settings_.GetInt("page", 10, 1, kMaxPages);
  clickTime_ = settings_.GetInt("clickTime", 8);
  CreateSlots();
  pagePrinter_.emplace(settings_, GetWidgetBackground());
  CreateBackButton();
  CreateUpDownButtons();
}

void CSaveLoadBase::CreateSlots() {
  const int columns = settings_.GetInt("blockNumberX", 4, 1, kMaxSlotsInRow);
  const int rows = settings_.GetInt("blockNumberY", 3, 1, kMaxSlotsInRow);
  const Point first = settings_.GetPoint("print*", {85, 113});
  const Point step = settings_.GetPoint("next*", {166, 124});
  const bool placedOneByOne = settings_.GetFlag("dataPrintCustomFlag");
  // Slots run row by row: with the defaults, i = 5 is column 1 of row 1, at 85 + 166 = 251 and 113
  // + 124 = 237.
  for (int i = 0; i < columns * rows; ++i) {
    Point at = first + Point{i % columns * step.x, i / columns * step.y};
    if (placedOneByOne) at = settings_.GetPoint(fmt::format("dataPrint*{}", i + 1), at);
    slots_.emplace_back(game_, at, GetWidgetBackground());
  }
}

void CSaveLoadBase::Init() {
  game_.StopAllSounds();
  LoadBackgroundPicture(backgroundName_);
  buttonGroup_.SetPageMax(pageCount_);
  buttonGroup_.SetPage(page_);
  PrepareButtonGroup();
  // The same slots serve every page, so their summaries are read anew. With 12 slots, slot 5 of
  // page 2, both from 0, is file 29.
  for (int i = 0; i < std::ssize(slots_); ++i) slots_[i].ReadSummary(GetFileNumber(i));
  underMouse_ = wasUnderMouse_ = kNoSlot;
  EndChoice();
}

int CSaveLoadBase::Calc() {
  if (blinkedFrames_) return CalcBlinking();

  const ButtonCode code = buttonGroup_.Calc(input_);
  const int value = HandleButtonCode(code);
  // A code has too few bits for the number of every page.
  if (value == CBackUpDownButtons::kBack && buttonGroup_.GetPage() == page_) {
    game_.RequestSnapshotRestore();
    return ExitMode(returnMode_);
  }
  if (IsDecided(code)) {
    // Must come before Init, which sets the button group to page_ and would otherwise undo the
    // turn.
    page_ = buttonGroup_.GetPage();
    Init();
  } else if (!IsBeingPushed(code)) {
    FollowMouse();
  }
  return kNoMode;
}

int CSaveLoadBase::CalcBlinking() {
  buttonGroup_.Idle();
  // With a click time of 8, Execute runs on the eighth call after the click.
  return ++*blinkedFrames_ >= clickTime_ ? Execute() : kNoMode;
}

void CSaveLoadBase::FollowMouse() {
  // The slot just left is remembered for Print, which draws only these two when there is no full
  // redraw.
  wasUnderMouse_ = underMouse_;
  underMouse_ = kNoSlot;
  for (int i = 0; i < std::ssize(slots_) && underMouse_ == kNoSlot; ++i) {
    // Slots without a cursor count as not hit, so they can be neither marked nor clicked.
    if (slots_[i].HitTest(mouse_.GetPosition()) && GetCursor(slots_[i])) underMouse_ = i;
  }
  if (underMouse_ == kNoSlot) return;
  if (underMouse_ != wasUnderMouse_) slots_[underMouse_].ResetAnimations();
  if (mouse_.IsClicked(kLeftButton)) {
    // Set before the call, because the derived screens reach the slot through GetChosenSlot.
    chosen_ = underMouse_;
    OnSlotClicked();
  }
}

void CSaveLoadBase::AcceptClick(int sound) {
  blinkedFrames_ = 0;
  game_.PlaySettingSound(sound);
}

void CSaveLoadBase::EndChoice() {
  blinkedFrames_.reset();
  buttonGroup_.Reset();
  for (CSaveSlot& slot : slots_) slot.ResetAnimations();
  RequestFullRedraw();
}

void CSaveLoadBase::Print() {
  PrintSlotsAndPage();
  buttonGroup_.Print();
}

void CSaveLoadBase::PrintSlotsAndPage() {
  PrintBackground();
  for (int i = 0; i < std::ssize(slots_); ++i) {
    if (IsFullRedraw() || i == underMouse_ || i == wasUnderMouse_) PrintSlot(i);
  }
  pagePrinter_->Print(page_ + 1, pageCount_);
}

// While a slot blinks the mouse is not followed, so the chosen one is still the one under it.
void CSaveLoadBase::PrintSlot(int index) {
  CSaveSlot& slot = slots_[index];
  if (index != underMouse_) return slot.Print(std::nullopt, 0);
  // A count of 0 means no blinking, so the first blinking frame is passed as 1.
  slot.Print(GetCursor(slot), blinkedFrames_ ? *blinkedFrames_ + 1 : 0);
}

}  // namespace hextale
