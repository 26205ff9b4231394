#pragma once

#include "screens/system/save_load_base.h"

namespace hextale {

/// The load screen. It leaves for the saved mode, or stays when the file is refused.
class CLoadMode : public CSaveLoadBase {
 public:
  explicit CLoadMode(CCommonGame& game) : CSaveLoadBase(game, kModeLoad, "load") {}

  void Init() override;

 private:
  std::optional<SlotCursor> GetCursor(const CSaveSlot& slot) const override;
  void OnSlotClicked() override;
  int Execute() override;
  void OnFinished() override;

  bool loadPending_ = false;
};

}  // namespace hextale
