/*
 * Works as a small state machine: activity_ tells what the player is doing and slot_ which slot it
 * concerns. Begin enters an activity and turns the tabs off; ReturnToBrowsing ends it and turns
 * them on again. Calc picks its handler by activity_, and Print uses the same value to show either
 * a list or the slots. Skills are listed from a copy made in Setup, while units come from the
 * shared unit list mode, which has to follow unitPager_'s offset.
 */
#include "game/screens/headquarters/force_page.h"

#include "game/rules/army.h"
#include "game/rules/skill_development.h"
#include "game/rules/unit_lists.h"
#include "game/screens/headquarters/headquarters_mode.h"
#include "game/screens/unit_list_panel_mode.h"

namespace hextale {

// The view reads and writes its selection directly in stSystem::hqForce, so the chosen force is
// kept in the system record and not in the page.
ForcePage::ForcePage(CHeadquartersMode& screen)
    : HeadquartersPageBase(screen),
      force_(screen, &stSystem::hqForce),
      question_(screen),
      skillPager_(screen, kSkillListLayout),
      unitPager_(screen, kRosterLayout) {}

// Runs each time the page is opened. Both list lengths are taken afresh, and ending in
// ReturnToBrowsing drops any activity left from before.
void ForcePage::Setup() {
  developedSkills_ = BuildDevelopedSkillList();
  skillPager_.Setup(std::ssize(developedSkills_));
  unitPager_.Setup(GetRosterExtent());
  GetUnitList().SetRosterOffset(0);
  question_.Close();
  force_.Setup();
  ReturnToBrowsing();
}

// With the tabs off, the player cannot switch pages while a slot is waiting to be filled or
// emptied.
void ForcePage::Begin(Activity activity, int slot) {
  screen_.PlayDecideSound();
  screen_.SetTabsActive(false);
  activity_ = activity;
  slot_ = slot;
}

void ForcePage::ReturnToBrowsing() {
  screen_.SetTabsActive(true);
  activity_ = Activity::kBrowsing;
  slot_ = ForceView::kNoSlot;
  hoveredSkill_ = nullptr;
  // The hover dates from before the activity began, since slots are polled only while browsing.
  // CalcBrowsing finds it again on its next step.
  force_.ClearHover();
}

int ForcePage::Calc() {
  switch (activity_) {
    case Activity::kBrowsing:
      CalcBrowsing();
      break;
    case Activity::kChoosingSkill:
      CalcChoosingSkill();
      break;
    case Activity::kChoosingUnit:
      CalcChoosingUnit();
      break;
    case Activity::kRemovingSkill:
    case Activity::kRemovingUnit:
      CalcRemoving();
      break;
  }
  return kNoMode;
}

void ForcePage::CalcBrowsing() {
  // Arrows go first, so that after a change of force the hovered slot is looked up among the new
  // force's buttons.
  force_.CalcArrows();
  force_.CalcSlots(/*clickable=*/true);
  if (screen_.IsLeftClicked()) {
    if (force_.GetHoveredSkillSlot() != ForceView::kNoSlot) {
      OpenSkillList(force_.GetHoveredSkillSlot());
    } else if (force_.GetHoveredUnitSlot() != ForceView::kNoSlot) {
      Begin(Activity::kChoosingUnit, force_.GetHoveredUnitSlot());
    }
  } else if (screen_.IsRightClicked()) {
    AskToEmptyHoveredSlot();
  }
}

void ForcePage::OpenSkillList(int slot) {
  Begin(Activity::kChoosingSkill, slot);
  SetupSkillListButtons();
}

// Over an empty slot both lookups give null, so no question is asked and browsing goes on.
void ForcePage::AskToEmptyHoveredSlot() {
  if (const SkillRecord* skill = force_.GetHoveredSkill()) {
    Begin(Activity::kRemovingSkill, force_.GetHoveredSkillSlot());
    question_.AskAbout(kCellSkillQuestion, skill->name.View(),
                       "保有スキルから外してよろしいですか？");
  } else if (const stCharactorBase* unit = force_.GetHoveredUnit()) {
    Begin(Activity::kRemovingUnit, force_.GetHoveredUnitSlot());
    question_.AskAbout(kCellUnitQuestion, unit->GetWeaponRecord().name.View(),
                       "所属から外してよろしいですか？");
  }
}

void ForcePage::CalcRemoving() {
  const QuestionBox::Answer answer = question_.Calc();
  // Without an answer the question stays open. Yes and no both end in browsing; only yes changes
  // the force.
  if (answer == QuestionBox::Answer::kNone) return;
  if (answer == QuestionBox::Answer::kYes) {
    if (activity_ == Activity::kRemovingSkill) {
      SetSlotSkill(0);
    } else {
      ReleaseUnit(force_.GetForceIndex(), slot_);
    }
  }
  ReturnToBrowsing();
}

void ForcePage::CalcChoosingSkill() {
  // Buttons hold the captions and usability of the page on show, so they are rebuilt when the
  // pager moves.
  if (skillPager_.Calc()) SetupSkillListButtons();
  if (CancelOnRightClick()) return;
  hoveredSkill_ = nullptr;
  for (int place = 0; place < std::ssize(skillButtons_); ++place) {
    const int id = GetListedSkill(place);
    CImageButton& button = skillButtons_[place];
    if (id == 0 || !screen_.UpdateButton(button)) continue;
    hoveredSkill_ = Tables().FindSkill(id);
    if (!button.IsPressed()) continue;
    screen_.PlayDecideSound();
    SetSlotSkill(id);
    return ReturnToBrowsing();
  }
}

void ForcePage::CalcChoosingUnit() {
  CUnitListPanelMode& list = GetUnitList();
  // A step that turns the page only moves the list, so no pick is taken against the old offset.
  if (unitPager_.Calc()) return list.SetRosterOffset(unitPager_.GetOffset());
  if (CancelOnRightClick()) return;
  list.Calc();
  const int picked = list.TakePickedCell();
  if (picked == CUnitListPanelMode::kNoIndex) return;
  screen_.PlayDecideSound();
  // The picked cell counts within the visible page: with offset 20, cell 3 is roster index 23.
  // This must precede ReturnToBrowsing, which resets slot_.
  AssignUnit(force_.GetForceIndex(), slot_, unitPager_.GetOffset() + picked);
  ReturnToBrowsing();
}

// On true, slot_ has already been reset, so the caller must return without using it.
bool ForcePage::CancelOnRightClick() {
  if (!screen_.IsRightClicked()) return false;
  screen_.PlayCancelSound();
  ReturnToBrowsing();
  return true;
}

void ForcePage::SetupSkillListButtons() {
  for (int place = 0; place < std::ssize(skillButtons_); ++place) {
    CImageButton& button = skillButtons_[place];
    SetupButton(button, "gun_pa01_b1", kCellSkillListEntry + place, kCellSkillListPanel);
    const SkillRecord* skill = Tables().FindSkill(GetListedSkill(place));
    if (skill) button.SetCaption(skill->name.View(), kSkillCaptionOffset);
    // Skills that the force cannot equip in this slot remain listed but unusable. The null test
    // comes first because places past the end of the list have no record.
    button.SetUsable(skill && CanEquipSkill(force_.GetForce(), slot_, *skill));
  }
}

// With offset 10, place 3 is entry 13; if only 12 skills are developed, the result is 0.
int ForcePage::GetListedSkill(int place) const {
  const int entry = skillPager_.GetOffset() + place;
  return entry < std::ssize(developedSkills_) ? developedSkills_[entry] : 0;
}

// An id of 0 empties the slot. Call it while slot_ is still valid, before ReturnToBrowsing sets it
// to -1; the buttons are rebuilt because their captions still show the old skill.
void ForcePage::SetSlotSkill(int id) {
  force_.GetForce().skills[slot_] = id;
  force_.SetupSkillSlotButtons();
}

void ForcePage::Print() {
  force_.DrawHeroine();
  // An open list replaces the details and the slots. Otherwise the question is printed last, to
  // lie on top of them.
  if (activity_ == Activity::kChoosingSkill) return PrintSkillList();
  if (activity_ == Activity::kChoosingUnit) return PrintUnitList();
  force_.DrawDetails();
  force_.DrawSlots();
  question_.Print();
}

void ForcePage::PrintSkillList() {
  DrawPanel("gun_pop02", kCellSkillListPanel);
  skillPager_.Print();
  for (CImageButton& button : skillButtons_) button.Draw();
  if (hoveredSkill_) DrawSkillInfo(*hoveredSkill_);
}

void ForcePage::PrintUnitList() {
  DrawPanel("gun_pop01", kCellUnitListPanel);
  GetUnitList().DrawHeadquartersGrid();
  unitPager_.Print();
  const int hovered = GetUnitList().GetHoveredCell();
  if (hovered == CUnitListPanelMode::kNoIndex) return;
  DrawUnitInfo(Tables().playerUnits[unitPager_.GetOffset() + hovered]);
}

}  // namespace hextale
