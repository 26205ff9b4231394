/*
 * Writes the chosen slot along one of two paths. An accepted click blinks first and reaches
 * WriteSlot through Execute, while a confirmed overwrite is written at once from CalcDialog. Both
 * end in EndChoice, which frees the screen for the next click.
 */
#include "screens/system/save_mode.h"

#include "core/engine/common_game.h"
#include "media/graphics/screen.h"

namespace hextale {

CSaveMode::CSaveMode(CCommonGame& game) : CSaveLoadBase(game, kModeSave, "save") {
  if (settings_.GetFlag("warningPrintFlag")) dialog_.emplace(settings_, "ta_dialog_4");
}

void CSaveMode::Init() {
  CSaveLoadBase::Init();
  if (dialog_) dialog_->LoadPictures();
  dialogOpen_ = false;
}

std::optional<SlotCursor> CSaveMode::GetCursor(const CSaveSlot& slot) const {
  return slot.HasData() ? SlotCursor::kOverwrite : SlotCursor::kSave;
}

int CSaveMode::Calc() {
  // While the question is open the base class gets no input, so chosen_ cannot change under it.
  if (!dialogOpen_) return CSaveLoadBase::Calc();
  CalcDialog();
  return kNoMode;
}

void CSaveMode::OnSlotClicked() {
  if (!dialog_ || !GetChosenSlot().HasData()) return AcceptClick(settings_.GetInt("saveSound", 1));
  dialogOpen_ = true;
  dialog_->Reset();
  game_.PlaySettingSound(settings_.GetInt("warningSound", -1));
  RequestFullRedraw();
}

void CSaveMode::CalcDialog() {
  RequestFullRedraw();
  const int answer = HandleButtonCode(dialog_->Calc(input_));
  if (answer == -1) return;
  if (answer == ConfirmDialog::kOk) WriteSlot();
  dialogOpen_ = false;
  EndChoice();
}

int CSaveMode::Execute() {
  WriteSlot();
  EndChoice();
  return kNoMode;
}

void CSaveMode::WriteSlot() {
  game_.SaveSystemFile();
  GetChosenSlot().Save(GetChosenFile());
  // The slot now has data, and without this reading it would go on showing its old state.
  GetChosenSlot().ReadSummary(GetChosenFile());
}

void CSaveMode::Print() {
  if (!dialogOpen_) return CSaveLoadBase::Print();
  PrintSlotsAndPage();
  dialog_->PrintPanel();
  dialog_->PrintButtons();
  if (settings_.GetFlag("warningUpDownBackPrintFlag", true)) buttonGroup_.Print();
}

}  // namespace hextale
