/*
 * Implements a button that switches between faces, and a group of such switches of which one is
 * selected. Input and drawing go to the face of the current state, while enabling, placing and
 * loading reach all faces. The group passes input to its items, settles on one code per frame and
 * leaves the change of faces to SetSelect.
 */
#include "widgets/toggle_button.h"

#include <fmt/core.h>

#include <algorithm>

#include "media/graphics/picture_caches.h"
#include "widgets/button_array.h"

namespace hextale {
namespace {

/// Of several items' codes in one frame, the group reports the first of the highest rank.
int Rank(ButtonCode code) {
  if (IsDecided(code)) return 3;
  if (IsClickAccepted(code)) return 2;
  return code != ButtonCode::kNone ? 1 : 0;
}

}  // namespace

CToggleButton::CToggleButton(const CSettingsView& settings, const CPicture* background,
                             std::string_view name, int stateCount, std::optional<Point> position,
                             const CButtonSetup* base) {
  // At least one face is made, so that faces_[state_] is valid from the start.
  for (int i = 1; i <= std::clamp(stateCount, 1, kMaxGroupButtons); ++i) {
    CButtonSetup setup(settings, fmt::format("{}{}", name, i), base);
    if (position) setup.ReadPosition(settings, *position);
    // The pointer leads into faces_, which may move its elements as it grows. The next setup is
    // built from it before the next emplace_back, so it is still valid when used.
    base = &faces_.emplace_back(std::move(setup), background).GetSetup();
    // Every later face defaults to the first one's place, even if a face in between has its own.
    position = faces_.front().GetPosition();
  }
}

void CToggleButton::SetState(int state) {
  // An out-of-range state becomes the nearest one. Reset comes after the change, so it acts on the
  // new face.
  state_ = std::clamp(state, 0, static_cast<int>(faces_.size()) - 1);
  Reset();
}

void CToggleButton::SetEnable(bool enabled) {
  // Disabling all faces makes the setting outlast a change of state.
  for (CButton& face : faces_) face.SetEnable(enabled);
}

void CToggleButton::SetPosition(Point position) {
  for (CButton& face : faces_) face.SetPosition(position);
}

void CToggleButton::UseSharedPictures(int firstSlot) {
  for (CButton& face : faces_) face.SetPicture(&GetSharedPicture(firstSlot++));
}

void CToggleButton::LoadPictures() {
  for (CButton& face : faces_) face.LoadPicture();
}

ButtonCode CToggleButton::Calc(const CInputContext& input) {
  if (!visible_) return ButtonCode::kNone;
  const ButtonCode code = faces_[state_].Calc(input);
  // Only codes that can hold a value get the state; the others pass unchanged.
  return HasButtonCodeValue(code) ? SetButtonCodeValue(code, state_) : code;
}

void CToggleButton::Print() {
  if (visible_) faces_[state_].Print();
}

CRadioGroup::CRadioGroup(const CSettingsView& settings, std::string_view name,
                         const CPicture* background, int count, const CButtonSetup* base) {
  std::optional<Point> position;
  for (int i = 1; i <= std::min(count, kMaxGroupButtons); ++i) {
    CRadioButton item(settings, background, fmt::format("{}{}Button", name, i), position, base);
    // The next item takes its defaults from this one's off face. With a width of 50 and the first
    // item at x = 0, the defaults run 0, 50, 150, 300.
    base = &items_.emplace_back(std::move(item)).GetButton(1).GetSetup();
    // The gaps grow from item to item, and existing layouts count on that.
    position = base->position + Point{i * base->size.w, 0};
  }
}

void CRadioGroup::SetSelect(int index) {
  selected_ = index;
  pressed_ = -1;
  // An index outside the group switches all items off.
  for (int i = 0; i < GetCount(); ++i) items_[i].SetState(i == index ? 1 : 0);
}

void CRadioGroup::SetEnable(bool enabled) {
  for (CRadioButton& item : items_) item.SetEnable(enabled);
}

void CRadioGroup::LoadPictures() {
  for (CRadioButton& item : items_) item.LoadPictures();
}

ButtonCode CRadioGroup::Calc(const CInputContext& input) {
  ButtonCode result = ButtonCode::kNone;
  for (int i = 0; i < GetCount(); ++i) {
    // Once an item accepts a click, the others only idle, including those later in this same loop.
    // This lasts until SetSelect clears pressed_.
    if (i == selected_ || (pressed_ != -1 && pressed_ != i)) {
      items_[i].Idle();
      continue;
    }
    const ButtonCode code = items_[i].Calc(input);
    if (IsClickAccepted(code)) pressed_ = i;
    if (IsDecided(code)) {
      // The selection moves at once, but the faces keep their old states until the owner calls
      // SetSelect.
      selected_ = i;
      result = SetButtonCodeValue(code, i);
    } else if (Rank(code) > Rank(result)) {
      result = code;
    }
  }
  return result;
}

void CRadioGroup::Print() {
  for (CRadioButton& item : items_) item.Print();
}

}  // namespace hextale
