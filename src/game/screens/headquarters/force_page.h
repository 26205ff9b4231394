#pragma once

#include <array>
#include <vector>

#include "game/screens/headquarters/force_view.h"
#include "game/screens/headquarters/list_pager.h"
#include "game/screens/headquarters/question_box.h"

namespace hextale {

/// Organises the forces: a left click on a slot opens the list of skills or of units to fill it
/// from, and a right click empties it after a question.
class ForcePage : public HeadquartersPageBase {
 public:
  explicit ForcePage(CHeadquartersMode& screen);

  std::string_view GetBackground() const override { return "gun_base"; }
  void Setup() override;
  int Calc() override;
  void Print() override;

 private:
  enum class Activity { kBrowsing, kChoosingSkill, kChoosingUnit, kRemovingSkill, kRemovingUnit };

  void Begin(Activity activity, int slot);
  void ReturnToBrowsing();

  void CalcBrowsing();
  void OpenSkillList(int slot);
  void AskToEmptyHoveredSlot();
  void CalcRemoving();
  void CalcChoosingSkill();
  void CalcChoosingUnit();
  /// Gives whether a right click has closed the open list.
  bool CancelOnRightClick();

  void SetupSkillListButtons();
  /// The id of the skill in that place of the list's page, or 0.
  int GetListedSkill(int place) const;
  void SetSlotSkill(int id);

  void PrintSkillList();
  void PrintUnitList();

  ForceView force_;
  QuestionBox question_;
  ListPager skillPager_;
  ListPager unitPager_;
  std::array<CImageButton, kSkillListLayout.entriesPerPage> skillButtons_;
  std::vector<int> developedSkills_;
  const SkillRecord* hoveredSkill_ = nullptr;  ///< In the list.
  Activity activity_ = Activity::kBrowsing;
  int slot_ = ForceView::kNoSlot;  ///< The one that is being filled or emptied.
};

}  // namespace hextale
