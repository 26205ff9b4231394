#pragma once

#include <string>
#include <string_view>

#include "media/graphics/picture.h"
#include "widgets/button_array.h"

namespace hextale {

/// A screen's yes-or-no question: a panel with the buttons "dialogOk" and "dialogCancel", whose
/// positions count from the panel's corner. A right click cancels.
class ConfirmDialog {
 public:
  enum Answer { kOk, kCancel };

  /// The buttons erase themselves with `background`, so give only one that holds the panel.
  ConfirmDialog(const CSettingsView& settings, std::string_view defaultPicture,
                const CPicture* background = nullptr);

  const Rect& GetRect() const { return area_; }

  /// Loads the panel and, into the shared pictures 3 and 4, the buttons.
  void LoadPictures();

  void Reset() { buttons_.Reset(); }
  /// A decision carries the Answer.
  ButtonCode Calc(const CInputContext& input) { return buttons_.Calc(input); }
  void PrintPanel() const;
  void PrintButtons() { buttons_.Print(); }

 private:
  Rect area_;
  std::string panelName_;
  CPicture panel_;
  CButtonArray buttons_;
};

}  // namespace hextale
