/*
 * Runs several buttons as one widget and boils their separate codes down to one per frame. The
 * constructors build the buttons in order, each setup starting from the one before it. Calc gives
 * input to all of them until one reports a click. From then on pressed_ names that button and the
 * others merely idle, until Reset or Idle clears it.
 */
#include "widgets/button_array.h"

#include <fmt/core.h>

#include <algorithm>

#include "media/graphics/picture_caches.h"

namespace hextale {
namespace {

void AppendButton(std::vector<CButton>& buttons, const CSettingsView& settings,
                  std::string_view name, const CPicture* background) {
  // The pointer goes into the vector itself. It is used up while the new setup is built, before
  // emplace_back can move the buttons to other storage.
  const CButtonSetup* before = buttons.empty() ? nullptr : &buttons.back().GetSetup();
  buttons.emplace_back(CButtonSetup(settings, name, before), background);
}

}  // namespace

CButtonArray::CButtonArray(std::vector<CButton> buttons) : buttons_(std::move(buttons)) {}

CButtonArray::CButtonArray(const CSettingsView& settings, int count, const CPicture* background,
                           std::string_view baseName) {
  // Names count from 1 but indices from 0: the 128th button has index 127, the largest value that
  // a code's seven bits hold. Further buttons are not made.
  for (int i = 1; i <= std::min(count, kMaxGroupButtons); ++i) {
    AppendButton(buttons_, settings, fmt::format("{}{}", baseName, i), background);
  }
}

CButtonArray::CButtonArray(const CSettingsView& settings,
                           std::initializer_list<std::string_view> names,
                           const CPicture* background) {
  for (std::string_view name : names) AppendButton(buttons_, settings, name, background);
}

void CButtonArray::UseSharedPictures(int firstSlot) {
  for (CButton& button : buttons_) button.SetPicture(&GetSharedPicture(firstSlot++));
}

void CButtonArray::LoadPictures() {
  for (CButton& button : buttons_) button.LoadPicture();
}

void CButtonArray::Reset() {
  pressed_ = -1;
  for (CButton& button : buttons_) button.Reset();
}

ButtonCode CButtonArray::Calc(const CInputContext& input) {
  ButtonCode result = ButtonCode::kNone;
  for (int i = 0; i < GetCount(); ++i) {
    // A click counts within the same pass. If button 2 is clicked, 3 and up idle at once and
    // cannot overwrite the result, while 0 and 1 have already had their step.
    if (IsPressed() && pressed_ != i) {
      buttons_[i].Idle();
      continue;
    }
    const ButtonCode code = buttons_[i].Calc(input);
    if (IsClickAccepted(code) || IsDecided(code)) {
      pressed_ = i;
      result = SetButtonCodeValue(code, i);
    } else if (code != ButtonCode::kNone) {
      if (animeInStep_) RestartAnimeOnCrossing(code);
      // If several buttons report in one frame, the last one's code is returned.
      result = code;
    }
  }
  return result;
}

void CButtonArray::RestartAnimeOnCrossing(ButtonCode code) {
  const ButtonCodeKind kind = GetButtonCodeKind(code);
  if (kind != ButtonCodeKind::kCursorIn && kind != ButtonCodeKind::kCursorOut) return;
  for (CButton& button : buttons_) button.ResetAnime();
}

void CButtonArray::Idle() {
  pressed_ = -1;
  for (CButton& button : buttons_) button.Idle();
}

void CButtonArray::Print() {
  for (CButton& button : buttons_) {
    if (button.Exists()) button.Print();
  }
}

}  // namespace hextale
