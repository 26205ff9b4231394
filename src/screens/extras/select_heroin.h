#pragma once

#include <optional>
#include <vector>

#include "media/graphics/picture.h"
#include "screens/extras/heroine_circle.h"
#include "screens/extras/script_selection.h"
#include "settings/string_table.h"

namespace hextale {

/// Portraits on a circle, which the arrows turn. The script gets the number of the one in front.
class SelectHeroin : public ScriptSelection {
 public:
  explicit SelectHeroin(CCommonGame& game);

  void Init() override;
  int Calc() override;

 private:
  void PrintChoices() override;

  void ReadSlots();
  std::optional<CButton> MakeButton(std::string_view name, bool byDefault, int picture) const;
  CPicture& GetPortrait(int slot);
  void LoadPortrait(int slot, int variant);
  void ResetArrows();

  bool CanTurn() const;
  bool HasOkButton() const { return okButton_ && !shownSlots_.empty(); }
  int GetFrontSlot() const { return shownSlots_[circle_.GetFront()]; }
  /// True while the arrows have the input.
  bool CalcArrows();
  bool IsPushed(CButton& button) { return HandleButtonCode(button.Calc(input_)) == 0; }

  std::vector<int> slotVariables_;
  int nextButtonVariable_ = -1;
  int resultVariable_ = -1;
  CStringTable portraitNames_;
  std::vector<CPicture> ownPortraits_;  ///< Empty when the layers lend theirs.
  CPicture plate_;
  std::optional<CButton> nextButton_;
  std::optional<CButton> okButton_;

  std::vector<int> shownSlots_;  ///< By position on the circle.
  HeroineCircle circle_;
  bool hasNextButton_ = false;
};

}  // namespace hextale
