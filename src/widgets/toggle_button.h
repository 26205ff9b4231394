#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "widgets/button.h"

namespace hextale {

/// A button with several faces, of which one shows: the buttons `name` + 1, 2 and so on. It never
/// changes its state itself; its owner does so on a decision.
class CToggleButton {
 public:
  /// The first face's keys default to `base` and `position`, and each other's to the face before.
  CToggleButton(const CSettingsView& settings, const CPicture* background, std::string_view name,
                int stateCount, std::optional<Point> position = {},
                const CButtonSetup* base = nullptr);

  int GetState() const { return state_; }
  /// Shows that face, at rest.
  void SetState(int state);

  /// The face of a state, for its setup, picture, size or position.
  CButton& GetButton(int state) { return faces_.at(state); }
  const CButton& GetButton(int state) const { return faces_.at(state); }

  void SetEnable(bool enabled);
  void SetVisible(bool visible) { visible_ = visible; }
  void SetPosition(Point position);

  /// Lends the faces the shared pictures from `firstSlot` on.
  void UseSharedPictures(int firstSlot);
  void LoadPictures();

  void Reset() { faces_[state_].Reset(); }
  /// A decision carries the current state.
  ButtonCode Calc(const CInputContext& input);
  void Idle() { faces_[state_].Idle(); }
  void Print();

 private:
  std::vector<CButton> faces_;
  int state_ = 0;
  bool visible_ = true;
};

/// A switch: state 0 is off and 1 is on.
class CCheckButton : public CToggleButton {
 public:
  CCheckButton(const CSettingsView& settings, const CPicture* background, std::string_view name,
               std::optional<Point> position = {}, const CButtonSetup* base = nullptr)
      : CToggleButton(settings, background, name, 2, position, base) {}
};

using CRadioButton = CCheckButton;

/// Switches of which one is on: the items `name` + "1Button", "2Button" and so on.
class CRadioGroup {
 public:
  CRadioGroup(const CSettingsView& settings, std::string_view name, const CPicture* background,
              int count, const CButtonSetup* base = nullptr);

  int GetCount() const { return static_cast<int>(items_.size()); }
  CRadioButton& GetItem(int index) { return items_.at(index); }

  int GetSelect() const { return selected_; }
  /// Switches that item on and the others off, and ends a push.
  void SetSelect(int index);

  void SetEnable(bool enabled);
  void LoadPictures();

  /// A decision carries the item, which the owner then passes to SetSelect. The selected item
  /// takes no input.
  ButtonCode Calc(const CInputContext& input);
  void Print();

 private:
  std::vector<CRadioButton> items_;
  int selected_ = 0;
  int pressed_ = -1;
};

}  // namespace hextale
