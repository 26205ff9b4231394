#pragma once

#include <optional>
#include <vector>

#include "core/engine/mode_base.h"
#include "core/save/save_slot.h"
#include "widgets/page_printer.h"

namespace hextale {

/// What the save and the load screen share: pages of slots, of which a click chooses one.
class CSaveLoadBase : public CModeBase {
 public:
  void Init() override;
  int Calc() override;
  void Print() override;

 protected:
  CSaveLoadBase(CCommonGame& game, int modeNumber, std::string_view settingsName);

  /// The cursor that the slot shows under the mouse; none when it cannot be chosen.
  virtual std::optional<SlotCursor> GetCursor(const CSaveSlot& slot) const = 0;
  virtual void OnSlotClicked() = 0;
  /// Acts on the chosen slot once its cursor has blinked. Gives the next mode.
  virtual int Execute() = 0;

  /// Has the chosen slot's cursor blink, after which Execute follows.
  void AcceptClick(int sound);
  /// Back to waiting for a click.
  void EndChoice();
  CSaveSlot& GetChosenSlot() { return slots_[chosen_]; }
  int GetChosenFile() const { return GetFileNumber(chosen_); }
  void PrintSlotsAndPage();

 private:
  static constexpr int kNoSlot = -1;

  void CreateSlots();
  int GetFileNumber(int slot) const { return page_ * static_cast<int>(slots_.size()) + slot; }
  int CalcBlinking();
  void FollowMouse();
  void PrintSlot(int index);

  std::string backgroundName_;
  int pageCount_;
  int clickTime_;
  std::vector<CSaveSlot> slots_;
  std::optional<CPagePrinter> pagePrinter_;

  int page_ = 0;
  int underMouse_ = kNoSlot;
  int wasUnderMouse_ = kNoSlot;
  int chosen_ = kNoSlot;
  std::optional<int> blinkedFrames_;
};

}  // namespace hextale
