/*
 * Presents a single force and tracks which of its slots the mouse is on. The force index is not
 * stored here but read through selection_ from the system record, so lookups, arrows and drawing
 * share one value. After Setup, the owner calls CalcArrows and CalcSlots to refresh the hover,
 * which DrawDetails then turns into information. Skill buttons carry the captions of one force, so
 * they must be rebuilt when the force or its skills change.
 */
#include "game/screens/headquarters/force_view.h"

#include <algorithm>

#include "game/app/tactics_game.h"
#include "game/data/headquarters_layout.h"
#include "game/rules/army.h"
#include "game/screens/headquarters/headquarters_mode.h"
#include "game/screens/unit_list_panel_mode.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

constexpr std::string_view kNamePlates[] = {"gun_pa00_f1", "gun_pa00_f2", "gun_pa00_f3",
                                            "gun_pa00_f4"};

// Traits are used as pixel offsets on the chart, so this also bounds how far the marker moves: a
// trait of 100 shifts it by 80.
constexpr int kPersonalityLimit = 80;
constexpr Point kNeutralMarkerAt{105, 115};
constexpr Size kMarkerSize{26, 26};

constexpr int kAffectionPerHeart = 10;
constexpr Point kFirstHeartAt{19, 34};
constexpr int kHeartStep = 20;
constexpr Size kHeartSize{16, 26};

}  // namespace

ForceView::ForceView(CHeadquartersMode& screen, int16_t stSystem::*selection)
    : HeadquartersPart(screen), selection_(selection) {}

void ForceView::Setup() {
  SetupButton(previousForce_, "gun_pa05_b2", kCellPreviousForce);
  SetupButton(nextForce_, "gun_pa05_b1", kCellNextForce);
  // Unit buttons carry nothing of the force and need setting up only here; their contents are
  // drawn over them in DrawUnitSlotsPanel.
  for (int slot = 0; slot < kForceRosterSlots; ++slot) {
    SetupButton(unitSlots_[slot], "gun_pa04_b1", kCellUnitSlot + slot, kCellUnitSlotPanel);
  }
  SetupSkillSlotButtons();
  ClearHover();
}

void ForceView::SetupSkillSlotButtons() {
  // Wiped first, so that going from a force with five skill slots to one with three leaves no old
  // buttons in slots 3 and 4.
  skillSlots_ = {};
  const ForceRecord& force = GetForce();
  // skillCount must not exceed kForceSkillSlots, since the arrays are indexed without a check.
  for (int slot = 0; slot < force.skillCount; ++slot) {
    SetupButton(skillSlots_[slot], "gun_pa01_b1", kCellSkillSlot + slot, kCellSkillSlotPanel);
    if (const SkillRecord* skill = Tables().FindSkill(force.skills[slot])) {
      skillSlots_[slot].SetCaption(skill->name.View(), kSkillCaptionOffset);
    }
  }
}

bool ForceView::CalcArrows() {
  // Short-circuiting means that a click on the first arrow skips the second, so the force changes
  // at most once per step.
  return ChangeForceOnClick(previousForce_, -1) || ChangeForceOnClick(nextForce_, 1);
}

bool ForceView::ChangeForceOnClick(CImageButton& arrow, int direction) {
  if (!screen_.IsButtonClicked(arrow)) return false;
  screen_.PlayPageSound();
  // The selection has to change before the buttons are rebuilt, because GetForce reads it.
  Tables().system.*selection_ = FindActiveForce(GetForceIndex(), direction);
  SetupSkillSlotButtons();
  return true;
}

void ForceView::CalcSlots(bool clickable) {
  hoveredSkillSlot_ = FindHoveredSlot(skillSlots_, clickable);
  hoveredUnitSlot_ = FindHoveredSlot(unitSlots_, clickable);
}

// The owner checks the mouse click itself, so a pressed slot is put back to idle instead of
// staying down. When slots are not clickable, every state is reset and nothing lights up, yet the
// hovered slot is still reported.
int ForceView::FindHoveredSlot(std::span<CImageButton> slots, bool clickable) const {
  int hovered = kNoSlot;
  for (int slot = 0; slot < std::ssize(slots); ++slot) {
    CImageButton& button = slots[slot];
    if (screen_.UpdateButton(button)) hovered = slot;
    if (!clickable || button.IsPressed()) button.SetState(CImageButton::State::kIdle);
  }
  return hovered;
}

const SkillRecord* ForceView::GetHoveredSkill() const {
  if (hoveredSkillSlot_ == kNoSlot) return nullptr;
  return Tables().FindSkill(GetForce().skills[hoveredSkillSlot_]);
}

const stCharactorBase* ForceView::GetHoveredUnit() const {
  return hoveredUnitSlot_ == kNoSlot ? nullptr : FindSlotUnit(GetForce(), hoveredUnitSlot_);
}

void ForceView::ClearHover() {
  hoveredSkillSlot_ = kNoSlot;
  hoveredUnitSlot_ = kNoSlot;
}

void ForceView::DrawHeroine() {
  DrawForcePortrait();
  DrawForceNamePlates();
}

void ForceView::DrawSlots() {
  DrawSkillPointsPanel();
  DrawUnitSlotsPanel();
}

// A hovered unit replaces everything else. A hovered skill replaces only the personality chart,
// and the affection panel stays. Forces from kPersonalityForceCount on have neither chart nor
// affection.
void ForceView::DrawDetails() const {
  if (const stCharactorBase* unit = GetHoveredUnit()) return DrawUnitInfo(*unit);
  const bool hasPersonality = GetForceIndex() < kPersonalityForceCount;
  if (const SkillRecord* skill = GetHoveredSkill()) {
    DrawSkillInfo(*skill);
  } else if (hasPersonality) {
    DrawPersonalityChart();
  }
  if (hasPersonality) DrawAffection();
}

void ForceView::DrawForcePortrait() {
  DrawFrame("gun_pa05_chara", kCellForcePortrait, GetPlace(kCellForcePortrait),
            {GetForceIndex(), 0});
  previousForce_.Draw();
  nextForce_.Draw();
}

void ForceView::DrawForceNamePlates() const {
  DrawPanel("gun_pa00", kCellNamePlatePanel);
  for (int plate = 0; plate < std::ssize(kNamePlates); ++plate) {
    const int cell = kCellNamePlate + plate;
    DrawFrame(kNamePlates[plate], cell, GetPlace(cell, kCellNamePlatePanel), {0, GetForceIndex()});
  }
}

void ForceView::DrawSkillPointsPanel() {
  const Point at = DrawPanel("gun_pa01", kCellSkillSlotPanel);
  // The cost of the equipped skills comes first, then the points the force has for them.
  DrawDigits(kPageDigitsRow, at + Point{148, 16}, GetForce().SumSkillCost(), 2);
  DrawDigits(kPageDigitsRow, at + Point{180, 16}, GetForce().skillPoints, 2);
  for (CImageButton& button : skillSlots_) button.Draw();
}

void ForceView::DrawUnitSlotsPanel() {
  DrawPanel("gun_pa04", kCellUnitSlotPanel);
  for (int slot = 0; slot < kForceRosterSlots; ++slot) {
    unitSlots_[slot].Draw();
    // Slots hold unit numbers from 1, with 0 for empty, while the roster counts from 0: unit 7 is
    // drawn from roster index 6.
    if (const int unit = GetForce().units[slot]; unit > 0) {
      GetUnitList().DrawRosterCellAt(unitSlots_[slot].GetPosition(), unit - 1);
    }
  }
}

void ForceView::DrawPersonalityChart() const {
  const auto getTrait = [&](GameVar trait) {
    return std::clamp(game_.GetGameVar(trait + GetForceIndex()), -kPersonalityLimit,
                      kPersonalityLimit);
  };
  const Point chart = DrawPanel("gun_pa06", kCellPersonalityChart);
  // Screen y grows downwards, so brightness is negated to move the marker up. Kindness 20 and
  // brightness 30 put it at 125, 85 on the chart.
  const Point leaning{getTrait(GameVar::kKindness), -getTrait(GameVar::kBrightness)};
  // The icons lie side by side, one for each force: force 2 starts at x 52.
  const Rect marker = Rect::At({GetForceIndex() * kMarkerSize.w, 0}, kMarkerSize);
  pictures_.Get("gun_chara_icon")
      .Put(chart + kNeutralMarkerAt + leaning, marker, /*transparent=*/true);
}

void ForceView::DrawAffection() const {
  // Integer division drops the rest, so 37 gives three hearts. Zero or a negative value gives
  // none.
  const int hearts = game_.GetGameVar(GameVar::kAffection + GetForceIndex()) / kAffectionPerHeart;
  Point at = DrawPanel("gun_pa07", kCellAffection) + kFirstHeartAt;
  // The screen edge ends the row too, so a very large affection value does not keep the loop
  // drawing out of sight.
  for (int heart = 0; heart < hearts && at.x < kScreenWidth; ++heart, at.x += kHeartStep) {
    pictures_.Get("gun_heart").Put(at, Rect::At({}, kHeartSize), /*transparent=*/true);
  }
}

}  // namespace hextale
