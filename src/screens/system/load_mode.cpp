#include "screens/system/load_mode.h"

#include <utility>

#include "core/engine/common_game.h"
#include "media/graphics/screen.h"

namespace hextale {

void CLoadMode::Init() {
  loadPending_ = false;
  CSaveLoadBase::Init();
}

std::optional<SlotCursor> CLoadMode::GetCursor(const CSaveSlot& slot) const {
  if (!slot.IsLoadable()) return std::nullopt;
  return SlotCursor::kLoad;
}

void CLoadMode::OnSlotClicked() { AcceptClick(settings_.GetInt("loadSound", 1)); }

// The load waits for the end of the exit fade, and then makes its own mode current.
int CLoadMode::Execute() {
  loadPending_ = true;
  return ExitMode(kNoMode);
}

void CLoadMode::OnFinished() {
  if (!std::exchange(loadPending_, false)) return;
  CreateExitScreen();
  // Entering a mode may draw on the screen and on the captures, and this frame is yet to be shown.
  CPicture shown;
  shown.CaptureScreen();
  if (GetChosenSlot().Load(GetChosenFile())) {
    game_.ResumeAfterLoad();
  } else {
    GeneralInit();
  }
  shown.PutWhole({}, /*transparent=*/false);
  RequestFullRedraw();
}

}  // namespace hextale
