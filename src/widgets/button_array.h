#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "widgets/button.h"

namespace hextale {

/// Codes have room for the numbers of this many buttons.
inline constexpr int kMaxGroupButtons = 128;

/// Buttons of which one at a time can be pushed: from a click until the array is reset, only that
/// button gets input.
class CButtonArray {
 public:
  explicit CButtonArray(std::vector<CButton> buttons);
  // In both of these, each button's keys default to those of the one before it.
  /// Buttons named `baseName` + 1, 2 and so on.
  CButtonArray(const CSettingsView& settings, int count, const CPicture* background = nullptr,
               std::string_view baseName = "button");
  CButtonArray(const CSettingsView& settings, std::initializer_list<std::string_view> names,
               const CPicture* background = nullptr);

  int GetCount() const { return static_cast<int>(buttons_.size()); }
  CButton& operator[](int index) { return buttons_.at(index); }
  const CButton& operator[](int index) const { return buttons_.at(index); }
  auto begin() { return buttons_.begin(); }
  auto end() { return buttons_.end(); }

  /// Has all animations start over together whenever the mouse comes onto a button or leaves one.
  void SetAnimeInStep(bool inStep) { animeInStep_ = inStep; }

  /// Lends the buttons the shared pictures from `firstSlot` on.
  void UseSharedPictures(int firstSlot);
  void LoadPictures();

  void Reset();
  /// A click and a decision carry the button's index.
  ButtonCode Calc(const CInputContext& input);
  /// One frame without input, which also gives up a push.
  void Idle();
  void Print();

  bool IsPressed() const { return pressed_ != -1; }

 private:
  void RestartAnimeOnCrossing(ButtonCode code);

  std::vector<CButton> buttons_;
  int pressed_ = -1;
  bool animeInStep_ = false;
};

}  // namespace hextale
