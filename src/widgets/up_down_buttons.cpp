/*
 * Turns pages with two arrow buttons and joins them with a back button in one widget. When an
 * arrow is decided, the pager changes its page, resets the arrows and replaces the code's value
 * with the new page. The joined widget hands the input to the back button first, unless an arrow
 * is already pressed, and idles the one that must stay out of the current press.
 */
#include "widgets/up_down_buttons.h"

#include <algorithm>

namespace hextale {
namespace {

std::vector<CButton> MakeArrows(const CSettingsView& settings, const CPicture* background) {
  CButtonSetup up(settings, "up");
  CButtonSetup down(settings, "down", &up);
  up.isUpButton = true;
  down.isDownButton = true;
  // The order must match the Arrow enum: kUp and kDown index these buttons, and Calc compares the
  // code's value with kUp.
  return {CButton(up, background), CButton(down, background)};
}

}  // namespace

CUpDownButtons::CUpDownButtons(const CSettingsView& settings, const CPicture* background)
    : arrows_(MakeArrows(settings, background)) {}

// A count of 0 still gives the range 0 to 0. Without the max, the upper bound would be -1, below
// the lower one, which std::clamp does not allow.
void CUpDownButtons::SetPage(int page) { page_ = std::clamp(page, 0, std::max(pageCount_, 1) - 1); }

void CUpDownButtons::SetPageMax(int count) {
  pageCount_ = count;
  // Clamps the current page to the new count: page 4 becomes 2 when the count drops to 3.
  SetPage(page_);
}

void CUpDownButtons::SetPosition(Point up, Point down) {
  arrows_[kUp].SetPosition(up);
  arrows_[kDown].SetPosition(down);
}

void CUpDownButtons::SetBackground(const CPicture* background) {
  for (CButton& arrow : arrows_) arrow.SetBackground(background);
}

ButtonCode CUpDownButtons::Calc(const CInputContext& input) {
  if (!IsPressed()) HideUselessArrows();
  const ButtonCode code = arrows_.Calc(input);
  if (!IsDecided(code)) return code;
  SetPage(page_ + (GetButtonCodeValue(code) == kUp ? -1 : 1));
  Reset();
  return SetButtonCodeValue(code, page_);
}

void CUpDownButtons::Print() {
  HideUselessArrows();
  arrows_.Print();
}

void CUpDownButtons::HideUselessArrows() {
  arrows_[kUp].SetExist(page_ > 0);
  arrows_[kDown].SetExist(page_ + 1 < pageCount_);
}

void CBackUpDownButtons::SetPage(int page) {
  if (pager_) pager_->SetPage(page);
}

void CBackUpDownButtons::SetPageMax(int count) {
  if (pager_) pager_->SetPageMax(count);
}

void CBackUpDownButtons::Reset() {
  if (back_) back_->Reset();
  if (pager_) pager_->Reset();
}

ButtonCode CBackUpDownButtons::Calc(const CInputContext& input) {
  if (pager_ && pager_->IsPressed()) {
    if (back_) back_->Idle();
    return CalcPager(input);
  }
  const ButtonCode backCode = back_ ? back_->Calc(input) : ButtonCode::kNone;
  if (IsDecided(backCode)) return SetButtonCodeValue(backCode, kBack);
  if (!pager_) return backCode;
  if (IsBeingPushed(backCode)) {
    pager_->Idle();
    return backCode;
  }
  const ButtonCode pagerCode = CalcPager(input);
  return IsDecided(pagerCode) || IsClickAccepted(pagerCode) ? pagerCode : backCode;
}

ButtonCode CBackUpDownButtons::CalcPager(const CInputContext& input) {
  const ButtonCode code = pager_->Calc(input);
  // The + 1 keeps page 0 apart from kBack: a turn to page 0 gives 1.
  return IsDecided(code) ? SetButtonCodeValue(code, pager_->GetPage() + 1) : code;
}

void CBackUpDownButtons::Idle() {
  if (back_) back_->Idle();
  if (pager_) pager_->Idle();
}

void CBackUpDownButtons::Print() {
  if (pager_) pager_->Print();
  if (back_) back_->Print();
}

}  // namespace hextale
