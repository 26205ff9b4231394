/*
 * Shows portraits on a circle and answers the script with the slot in front, or with a fixed value
 * from the next button. The constructor finds the script variables once; Init reads them on each
 * entry and lists the slots to show, and a position on the circle is an index into that list. Calc
 * gives a running turn the whole frame, and otherwise asks the option button, the arrows, the OK
 * and next buttons and the shortcut keys, in that order. The heroine number is stored after a
 * turn, so that the next Init can put the same portrait in front.
 */
#include "screens/extras/select_heroin.h"

#include <fmt/core.h>

#include "base/arithmetic.h"
#include "core/engine/common_game.h"
#include "media/graphics/picture_caches.h"
#include "media/graphics/screen.h"
#include "widgets/drawing.h"

namespace hextale {
namespace {

// Indexed by slot: slot 0 borrows layer 6 and slot 10 layer 2. The length is also the limit for
// the number of slots, so a longer circle needs more layers here.
constexpr int kPortraitLayers[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 2, 3};
constexpr int kMaxSlots = std::size(kPortraitLayers);
constexpr int kNextButtonPicture = 3;
constexpr int kOkButtonPicture = 4;
constexpr int kNextButtonResult = 1;

// The arrows are kept on a middle page, so that both always show.
constexpr int kArrowPages = 5;
constexpr int kMiddlePage = 2;

}  // namespace

SelectHeroin::SelectHeroin(CCommonGame& game)
    : ScriptSelection(game, kModeSelectHeroin, "SelectHeroin") {
  ReadSlots();
  nextButtonVariable_ = FindVariable(settings_.GetString("nextButtonVarName"));
  resultVariable_ = FindVariable(settings_.GetString("returnVarName"));
  nextButton_ = MakeButton("next", false, kNextButtonPicture);
  okButton_ = MakeButton("ok", true, kOkButtonPicture);
  CreateUpDownButtons();
  // The portraits move behind the arrows, which must not erase them.
  if (upDownButtons_) upDownButtons_->SetBackground(nullptr);
}

void SelectHeroin::ReadSlots() {
  const int count = settings_.GetInt("heroinPrintMax", 4, 0, kMaxSlots);
  std::string name;
  for (int slot = 0; slot < count; ++slot) {
    // The name before is the fallback, so a slot without a name of its own shares the variable of
    // the slot before it. If only the first name is set, all slots read that one variable.
    name = settings_.GetString(fmt::format("heroinVarName{}", slot + 1), name);
    slotVariables_.push_back(FindVariable(name));
  }
  // With pictures of their own the portraits leave the layers alone; GetPortrait tells the two
  // cases apart by whether this list is empty.
  if (settings_.GetFlag("createBufferFlag")) ownPortraits_.resize(count);
  portraitNames_.LoadText("plm\\heroin.xtx");
}

std::optional<CButton> SelectHeroin::MakeButton(std::string_view name, bool byDefault,
                                                int picture) const {
  if (!settings_.GetFlag(fmt::format("{}ButtonFlag", name), byDefault)) return std::nullopt;
  CButton button(settings_, name);
  button.SetPicture(&GetSharedPicture(picture));
  return button;
}

void SelectHeroin::Init() {
  game_.ResetFrameTime();
  // The setting creates the button, but the script's variable decides at each entry whether it is
  // on offer.
  hasNextButton_ = nextButton_ && game_.GetVarOrZero(nextButtonVariable_) != 0;
  shownSlots_.clear();
  int front = 0;
  for (int slot = 0; slot < std::ssize(slotVariables_); ++slot) {
    const int value = game_.GetVarOrZero(slotVariables_[slot]);
    if (value <= 0) continue;
    // Taken before the push, so the size is the position this slot is about to get. Values 1, 0, 2
    // show slots 0 and 2, and heroine number 2 then gives front 1. When her slot is not shown, the
    // first shown one is in front.
    if (slot == game_.GetHeroineNumber()) front = std::ssize(shownSlots_);
    shownSlots_.push_back(slot);
    LoadPortrait(slot, value - 1);
  }
  circle_ = HeroineCircle(settings_, std::ssize(shownSlots_), front);

  if (const auto plate = settings_.FindString("filenamePlate")) LoadSysPicture(plate_, *plate);
  LoadBackgroundPicture(settings_.GetString("filenameBG", "bg_selectheroin"));
  PrepareButtonGroup();
  ResetArrows();
  for (std::optional<CButton>* button : {&nextButton_, &okButton_}) {
    if (!*button) continue;
    (*button)->LoadPicture();
    (*button)->Reset();
  }
}

CPicture& SelectHeroin::GetPortrait(int slot) {
  return ownPortraits_.empty() ? game_.GetLayerPicture(kPortraitLayers[slot]) : ownPortraits_[slot];
}

void SelectHeroin::LoadPortrait(int slot, int variant) {
  // The table has one run of slots for each variant: with 4 slots, a value of 2 in slot 3 is
  // variant 1 and gives cell 1 * 4 + 3 = 7. The value comes from a script and may be huge, so the
  // product is made in 64 bits and then brought into the range of int.
  const int cell = Saturate(int64_t{variant} * std::ssize(slotVariables_) + slot);
  CPicture& portrait = GetPortrait(slot);
  if (!portrait.Load(fmt::format("ta\\{}", portraitNames_.GetCell(cell)))) portrait.Release();
}

void SelectHeroin::ResetArrows() {
  buttonGroup_.SetPageMax(kArrowPages);
  buttonGroup_.SetPage(kMiddlePage);
  buttonGroup_.Reset();
}

bool SelectHeroin::CanTurn() const {
  return !shownSlots_.empty() && std::ssize(shownSlots_) >= settings_.GetInt("minTurnNumber", 1);
}

int SelectHeroin::Calc() {
  if (circle_.IsTurning()) {
    if (circle_.Turn()) game_.SetHeroineNumber(GetFrontSlot());
    return kNoMode;
  }
  if (const std::optional<int> result = CalcOptionButton()) return *result;
  if (CanTurn() && CalcArrows()) return kNoMode;
  // HasOkButton is false for an empty circle, and GetFrontSlot relies on that, as it indexes the
  // shown slots. The script counts from 1, so slot 0 answers 1.
  if (HasOkButton() && IsPushed(*okButton_)) return Answer(resultVariable_, GetFrontSlot() + 1);
  if (hasNextButton_ && IsPushed(*nextButton_)) return Answer(resultVariable_, kNextButtonResult);
  return CalcShortcutKeys();
}

bool SelectHeroin::CalcArrows() {
  if (!upDownButtons_) return false;
  const ButtonCode code = upDownButtons_->Calc(input_);
  const int page = HandleButtonCode(code);
  // No page was chosen, but an arrow that is being pushed still keeps the input from the other
  // buttons.
  if (page < 0) return IsBeingPushed(code);
  // The page serves only to tell the arrows apart: below the middle is one way, above it the
  // other. It goes back to the middle at once, so the next click is measured from there again.
  circle_.StartTurn(page < kMiddlePage ? 1 : -1);
  ResetArrows();
  return true;
}

void SelectHeroin::PrintChoices() {
  // Later portraits cover earlier ones, so the order of the stands decides which is on top.
  for (const HeroineCircle::Stand& stand : circle_.GetStands()) {
    PutWithAlpha(GetPortrait(shownSlots_[stand.position]), stand.at, kScreenRect, stand.percent);
  }
  plate_.PutWhole(settings_.GetPoint("plate*"), /*transparent=*/true);
  if (CanTurn()) buttonGroup_.Print();
  // Calc takes no input during a turn, so the buttons that would give an answer are hidden until
  // it ends.
  if (circle_.IsTurning()) return;
  if (HasOkButton()) okButton_->Print();
  if (hasNextButton_) nextButton_->Print();
}

}  // namespace hextale
