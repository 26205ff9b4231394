// The phases in which the player gives orders with the mouse.

#include <utility>

#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/battle/battle_sounds.h"
#include "game/battle/minimap_mode.h"
#include "game/rules/unit_rules.h"

namespace hextale {

stUnit* CBattleMapMode::FollowMouse() {
  scroller_.Update(IsFocused());
  system_.cursor = ScreenToCell(mouse_.GetPosition());
  return FindUnitAt(system_.cursor);
}

bool CBattleMapMode::IsClicked(MouseButton button) const {
  // Clicks are ignored until the wait that Calc counts down is over.
  return IsFocused() && system_.IsPhaseWaitOver() && mouse_.IsClicked(button);
}

void CBattleMapMode::PhaseSelect() {
  selected_ = nullptr;
  // Builds the map on the first frame of selecting in a turn: exchange returns the old flag and
  // leaves it true until PhaseTurnStart or InitKeepBgm clears it.
  if (!std::exchange(influenceMapBuilt_, true)) tactics_.GetInfluenceMap().Build();
  stUnit* hovered = FollowMouse();
  if (IsClicked(kLeftButton)) {
    system_.select = system_.cursor;
    // An enemy is selected only to look at its range. It shares kUnitSelected with the own units,
    // and the handler there tells them apart by side.
    if (hovered && !hovered->IsSide(system_.side)) {
      game_.PlaySystemSound(kBattleSoundTarget);
      selected_ = hovered;
      enemyRangeEntry_ = 0;
      ShowEnemyRange();
      system_.SetPhase(BattlePhase::kUnitSelected);
    } else if (hovered && hovered->state == UnitState::kReady) {
      game_.PlaySystemSound(kBattleSoundSelect);
      SelectUnit(*hovered);
    } else {
      scroller_.BeginDrag();
    }
  } else if (IsClicked(kRightButton)) {
    game_.GetModeAs<CMinimapMode>(kModeMinimap)->ToggleVisible();
  }
  UpdateUnitPanels(hovered);
}

void CBattleMapMode::SelectUnit(stUnit& unit) {
  selected_ = &unit;
  moveMap_.BuildOccupancy(unit);
  // Searches on the occupancy built just before for this unit. CanMoveTo, BeginMove and
  // GetMoveCost all read the result, so it has to stay in the move map until the unit's action is
  // over.
  moveMap_.SearchFrom(unit.GetCell());
  targets_ = CollectTargets(selected_);
  system_.SetPhase(BattlePhase::kUnitSelected);
}

void CBattleMapMode::Deselect() {
  game_.PlaySystemSound(kBattleSoundCancel);
  selected_ = nullptr;
  system_.SetPhase(BattlePhase::kSelect);
}

// Each call shows one entry and moves on to the next. A unit with ground and air attacks shows
// ground, then air, and the third call starts over at 0 and returns false. With a ground attack
// only, the second call already returns false; without one, the first call skips to air.
bool CBattleMapMode::ShowEnemyRange() {
  const auto& attacks = selected_->GetWeapon().attack;
  if (enemyRangeEntry_ == kGroundClass && attacks[kGroundClass].attackCount == 0) {
    enemyRangeEntry_ = kAirClass;
  } else if (enemyRangeEntry_ > kAirClass || attacks[enemyRangeEntry_].attackCount == 0) {
    enemyRangeEntry_ = 0;
    return false;
  }
  moveMap_.BuildOccupancy(*selected_);
  moveMap_.SetLimitMode(MoveLimitMode::kExplicit);
  // The reach is that of a whole turn, not of the move points that the enemy has left at the
  // moment.
  moveMap_.SetMoveLimit(selected_->GetTurnMovePoints());
  moveMap_.SearchFrom(selected_->GetCell());
  moveMap_.MarkAttackRangeFor(*selected_, enemyRangeEntry_++);
  return true;
}

void CBattleMapMode::PhaseUnitSelected() {
  stUnit* hovered = FollowMouse();
  if (!system_.HasSelect()) return system_.SetPhase(BattlePhase::kSelect);
  UpdateUnitPanels(hovered);
  if (IsClicked(kLeftButton)) {
    if (selected_->IsSide(system_.side)) {
      ClickWithOwnUnit(hovered);
    } else if (hovered == selected_ && ShowEnemyRange()) {
      game_.PlaySystemSound(kBattleSoundCancel);
    } else {
      Deselect();
    }
  } else if (IsClicked(kRightButton)) {
    Deselect();
  }
  // The selection may have changed, and a dialogue puts its speakers into the panels.
  UpdateUnitPanels(hovered);
}

void CBattleMapMode::ClickWithOwnUnit(stUnit* clicked) {
  const Cell cell = system_.cursor;
  // Moving is tried first. An occupied cell fails this test, so a click on an enemy falls through
  // to the attack.
  if (CanMoveTo(cell)) {
    game_.PlaySystemSound(kBattleSoundMarch);
    system_.select = cell;
    BeginMove(cell);
  } else if (CanAttack(clicked)) {
    system_.select = cell;
    OrderAttack(*clicked);
  } else {
    scroller_.BeginDrag();
  }
}

bool CBattleMapMode::CanAttack(const stUnit* unit) const {
  return unit && !unit->IsSide(selected_->side) && CalcHitRateInRange(*selected_, *unit) > 0;
}

void CBattleMapMode::OrderAttack(stUnit& target) {
  game_.PlaySystemSound(kBattleSoundTarget);
  BeginCombat(target);
}

void CBattleMapMode::PhaseMovedNoTarget() {
  const stUnit* hovered = FollowMouse();
  UpdateUnitPanels(hovered);
  if (IsClicked(kLeftButton)) {
    if (hovered != selected_) return scroller_.BeginDrag();
    game_.PlaySystemSound(kBattleSoundTarget);
    // The order matters: Wait and the dialogue still need the selected unit, which EndAction
    // clears.
    Wait();
    if (selected_->IsSide(kPlayerSide)) TriggerEvent(EventTrigger::kWait);
    EndAction(BattlePhase::kAfterAction);
  } else if (IsClicked(kRightButton)) {
    UndoMove();
    // The click that ordered the move had put the select mark on the destination.
    system_.select = move_.origin;
  }
}

void CBattleMapMode::PhaseMovedWithTarget() {
  stUnit* hovered = FollowMouse();
  if (!system_.HasSelect()) return system_.SetPhase(BattlePhase::kSelect);
  UpdateUnitPanels(hovered);
  if (IsClicked(kLeftButton)) {
    // A click on the unit itself declines the attack and ends its turn.
    if (hovered == selected_) {
      Wait();
      EndAction(BattlePhase::kAfterAction);
    } else if (CanAttack(hovered)) {
      OrderAttack(*hovered);
    } else {
      scroller_.BeginDrag();
    }
  } else if (IsClicked(kRightButton)) {
    UndoMove();
  }
}

// The move map was searched from the origin, so it still holds there and needs no new search; the
// targets depend on the cell and are collected again. No move points have to be returned, since
// only Wait takes them.
void CBattleMapMode::UndoMove() {
  game_.PlaySystemSound(kBattleSoundCancel);
  selected_->SetCell(move_.origin);
  targets_ = CollectTargets(selected_);
  system_.SetPhase(BattlePhase::kUnitSelected);
}

}  // namespace hextale
