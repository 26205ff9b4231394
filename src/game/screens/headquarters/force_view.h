#pragma once

#include <array>

#include "game/screens/headquarters/headquarters_part.h"

namespace hextale {

/// Where a skill's name begins on a slot's or a list's button.
inline constexpr Point kSkillCaptionOffset{14, 12};

/// One force at a time, as the force page and the sortie page show it: its heroine between the
/// arrows that lead to the other forces, its slots, and the details of what the mouse is on.
class ForceView : HeadquartersPart {
 public:
  static constexpr int kNoSlot = -1;

  /// `selection` is where the system record keeps the force on show.
  ForceView(CHeadquartersMode& screen, int16_t stSystem::*selection);

  int GetForceIndex() const { return Tables().system.*selection_; }
  ForceRecord& GetForce() const { return Tables().forces[GetForceIndex()]; }

  void Setup();
  /// To be called after the force's skills have changed.
  void SetupSkillSlotButtons();

  /// Gives whether an arrow was clicked.
  bool CalcArrows();
  /// Finds the slot under the mouse. Slots that can be clicked light up.
  void CalcSlots(bool clickable);
  int GetHoveredSkillSlot() const { return hoveredSkillSlot_; }
  int GetHoveredUnitSlot() const { return hoveredUnitSlot_; }
  // Null over an empty slot too.
  const SkillRecord* GetHoveredSkill() const;
  const stCharactorBase* GetHoveredUnit() const;
  void ClearHover();

  /// The portrait, the arrows and the name plates.
  void DrawHeroine();
  void DrawSlots();
  /// The hovered skill or unit, or else the heroine's personality.
  void DrawDetails() const;

 private:
  void DrawForcePortrait();
  void DrawForceNamePlates() const;
  void DrawSkillPointsPanel();
  void DrawUnitSlotsPanel();
  void DrawPersonalityChart() const;
  void DrawAffection() const;

  bool ChangeForceOnClick(CImageButton& arrow, int direction);
  int FindHoveredSlot(std::span<CImageButton> slots, bool clickable) const;

  int16_t stSystem::*const selection_;
  CImageButton previousForce_;
  CImageButton nextForce_;
  std::array<CImageButton, kForceSkillSlots> skillSlots_;
  std::array<CImageButton, kForceRosterSlots> unitSlots_;
  int hoveredSkillSlot_ = kNoSlot;
  int hoveredUnitSlot_ = kNoSlot;
};

}  // namespace hextale
