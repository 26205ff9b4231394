/*
 * Shows the unit, target or roster entry that other modes hand to a panel, by turning it into a
 * UnitSheet and drawing that in two frames. The base class holds the borrowed pointers and the
 * drawing order; the battle panels add a backdrop, portrait and emblem, and hide from the mouse,
 * while the headquarters' panel can also show a roster entry. The sheet is made anew at each
 * Print, so changes to the unit appear without another call.
 */
#include "game/screens/unit_panels.h"

#include "game/app/tactics_game.h"
#include "game/data/panel_layout.h"
#include "game/modes/layout_painter.h"
#include "game/rules/unit_sheet.h"
#include "game/screens/unit_sheet_drawing.h"
#include "media/graphics/screen.h"

namespace hextale {

CUnitPanelModeBase::CUnitPanelModeBase(CTacticsGame& game, GameModeNumber number, FrameRows frames,
                                       bool showsPlayer)
    : CGameModeBase(game, number), frames_(frames), showsPlayer_(showsPlayer) {}

void CUnitPanelModeBase::Show(const stUnit* unit, bool ofPlayer) {
  // A unit of the wrong side clears the panel instead of leaving the previous unit there.
  unit_ = unit && unit->IsSide(kPlayerSide) == ofPlayer ? unit : nullptr;
  // Setting a unit drops the target, so SetTarget has to be called after SetUnit.
  target_ = nullptr;
}

void CUnitPanelModeBase::End() {
  CGameModeBase::End();
  SetUnit(nullptr);
}

void CUnitPanelModeBase::DrawFrames(const UnitSheet& sheet) const {
  const auto status = LayoutPainter::DrawPanel(tactics_, frames_.status);
  // Both frames and this layer are drawn before any contents, so that neither the portrait nor a
  // frame can cover the figures.
  DrawOverStatusFrame();
  const auto attacks = LayoutPainter::DrawPanel(tactics_, frames_.attacks);
  if (status) DrawUnitStatus(tactics_, *status, sheet);
  // A sheet made from a roster entry may come without a battle unit, and then there are no force
  // skills to look up.
  if (status && unit_) DrawForceSkills(*status, *unit_);
  if (attacks) DrawUnitAttacks(tactics_, *attacks, sheet);
}

BattleUnitPanelMode::BattleUnitPanelMode(CTacticsGame& game, GameModeNumber number,
                                         FrameRows frames, int backdropRow, bool showsPlayer)
    : CUnitPanelModeBase(game, number, frames, showsPlayer), backdropRow_(backdropRow) {}

bool BattleUnitPanelMode::IsMouseOverFrame(int row) const {
  const CPicture& picture = GetPartsPicture(pictures_, row);
  // Without a valid picture the frame covers nothing. Returning here also keeps the layout row
  // from being dereferenced below.
  if (!picture.IsValid()) return false;
  const Point corner = Tables().partsLayout.Find(row)->GetPosition();
  return picture.GetRect().Moved(corner).Contains(mouse_.GetPosition());
}

bool BattleUnitPanelMode::HitTest() {
  // Print uses the result, so the panel hides while the mouse is over either frame and returns
  // once it has left. A dialogue or a combat keeps it visible wherever the mouse is.
  visible_ = game_.GetCurrentMode() == kModeBattleTalk ||
             Tables().system.phase == BattlePhase::kCombat ||
             !(IsMouseOverFrame(frames_.status) || IsMouseOverFrame(frames_.attacks));
  return false;
}

void BattleUnitPanelMode::Print() {
  if (!unit_ || !visible_) return;
  if (const stPartsCood* backdrop = Tables().battlePartsLayout.Find(backdropRow_)) {
    pictures_.Get(PictureList::kSkillPage, backdrop)
        .Put(backdrop->GetPosition(), backdrop->GetSource(), /*transparent=*/true);
    AddUpdateRect(backdrop->GetRect());
  }
  DrawFrames(DescribeUnit(*unit_, target_));
}

void BattleUnitPanelMode::DrawOverStatusFrame() const {
  const LayoutTable<stPartsCood>& layout = Tables().battlePartsLayout;
  const stPartsCood* backdrop = layout.Find(backdropRow_);
  const stPartsCood* place = layout.Find(kPortraitRow);
  if (!backdrop || !place) return;
  // unit_ is not null here, because Print returns early without one.
  const int portrait = unit_->GetDisplayCharacter().portrait;
  pictures_.GetPortrait(portrait).PutWhole(backdrop->GetPosition() + place->GetPosition(),
                                           /*transparent=*/true);

  const stPartsCood* emblem = layout.Find(kPanelEmblemRow);
  const auto emblemPlace =
      LayoutPainter(tactics_, backdrop->GetPosition()).Locate(kPanelEmblemPoint);
  // The name and figures don't depend on this: a missing emblem or place only ends this layer.
  if (!unit_->IsForceCommander() || !emblem || !emblemPlace) return;
  pictures_.Get(PictureList::kSkillPage, emblem)
      .Put(emblemPlace->Origin(), emblem->GetSource(0, portrait), /*transparent=*/true);
}

CPlayerUnitPanelMode::CPlayerUnitPanelMode(CTacticsGame& game)
    : BattleUnitPanelMode(game, kModePlayerUnitPanel,
                          {kPlayerStatusFrameRow, kPlayerAttackFrameRow}, kPlayerBackdropRow,
                          /*showsPlayer=*/true) {}

CEnemyUnitPanelMode::CEnemyUnitPanelMode(CTacticsGame& game)
    : BattleUnitPanelMode(game, kModeEnemyUnitPanel, {kEnemyStatusFrameRow, kEnemyAttackFrameRow},
                          kEnemyBackdropRow, /*showsPlayer=*/false) {}

CUnitInfoPanelMode::CUnitInfoPanelMode(CTacticsGame& game)
    : CUnitPanelModeBase(game, kModeUnitInfoPanel, {kInfoStatusFrameRow, kInfoAttackFrameRow},
                         /*showsPlayer=*/true) {}

void CUnitInfoPanelMode::Print() {
  // The entry wins even if a unit is set, so it has to be null for the unit to show.
  if (entry_) {
    DrawFrames(DescribeRosterEntry(*entry_));
  } else if (unit_) {
    DrawFrames(DescribeUnit(*unit_, target_));
  }
}

void CUnitInfoPanelMode::End() {
  CUnitPanelModeBase::End();
  // The base class clears the unit and the target but doesn't know of the entry, which would
  // otherwise stay borrowed after the end.
  entry_ = nullptr;
}

}  // namespace hextale
