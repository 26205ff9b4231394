#pragma once

#include <string_view>
#include <vector>

#include "widgets/button.h"
#include "widgets/overlay_base.h"

namespace hextale {

/// A button that floats over the screen, on top of any number of ornaments.
class COverlayButton : public COverlayBase {
 public:
  /// The button's keys begin with `name`. It takes a slot for itself and one per ornament.
  COverlayButton(const CSettingsView& settings, std::string_view name, CBackingStore& store,
                 int firstSlot);

  void Reset() { button_.Reset(); }
  ButtonCode Calc(const CInputContext& input) { return button_.Calc(input); }
  void Print();

 private:
  struct Ornament {
    Rect area;
    CPicture picture;
  };

  CButton button_;
  std::vector<Ornament> ornaments_;
};

}  // namespace hextale
