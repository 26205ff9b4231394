#pragma once

#include <optional>

#include "screens/system/save_load_base.h"
#include "widgets/confirm_dialog.h"

namespace hextale {

/// The save screen. It stays open after a save, and may ask before it replaces one.
class CSaveMode : public CSaveLoadBase {
 public:
  explicit CSaveMode(CCommonGame& game);

  void Init() override;
  int Calc() override;
  void Print() override;

 private:
  std::optional<SlotCursor> GetCursor(const CSaveSlot& slot) const override;
  void OnSlotClicked() override;
  int Execute() override;

  void CalcDialog();
  void WriteSlot();

  std::optional<ConfirmDialog> dialog_;
  bool dialogOpen_ = false;
};

}  // namespace hextale
