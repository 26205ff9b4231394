// A unit's move, whoever ordered it. The move map holds the unit's reach throughout.

#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/rules/unit_rules.h"

namespace hextale {

bool CBattleMapMode::CanMoveTo(Cell cell) const {
  // The selected unit is left out of the occupancy test, so its own cell counts as free and a move
  // there arrives at once.
  return moveMap_.GetValueAt(cell) != kUnreached && !IsCellOccupied(cell, selected_);
}

int CBattleMapMode::GetMoveCost() const { return moveMap_.GetValueAt(selected_->GetCell()); }

void CBattleMapMode::BeginMove(Cell destination) {
  // The path is stored backwards, so walking counts the position down: index 0 is the destination,
  // and the step after it leaves -1.
  move_.position = moveMap_.TracePath(destination, move_.path);
  move_.origin = move_.lastFreeCell = selected_->GetCell();
  system_.SetPhase(BattlePhase::kMove);
}

void CBattleMapMode::PhaseMove() {
  UpdateUnitPanels(selected_);
  const int spent = GetMoveCost();
  if (spent >= selected_->movePoints) {
    // Units pass through each other, but never stop on each other.
    if (IsCellOccupied(selected_->GetCell(), selected_)) selected_->SetCell(move_.lastFreeCell);
    // Out of points: drops the rest of the path, so that Arrive runs in this same frame.
    move_.position = -1;
  }
  move_.position >= 0 ? StepAlongPath() : Arrive(spent);
}

void CBattleMapMode::StepAlongPath() {
  const Cell next = move_.GetNextCell();
  // With 2 frames per step, the first turns the unit toward the next cell and the second moves it.
  // A node equal to the current cell is passed without the wait.
  if (next != selected_->GetCell() && move_.frame < kFramesPerStep - 1) {
    if (move_.frame++ == 0) selected_->facing = FacingToward(selected_->GetCell(), next);
    return;
  }
  move_.frame = 0;
  --move_.position;
  if (!IsCellOccupied(next, selected_)) move_.lastFreeCell = next;
  selected_->SetCell(next);
}

void CBattleMapMode::Arrive(int spent) {
  // The unit counts as moved only while its targets are collected; afterwards it is ready again,
  // because it may still act.
  if (spent > 0) selected_->state = UnitState::kMoved;
  targets_ = CollectTargets(selected_);
  selected_->state = UnitState::kReady;
  if (targets_.count > 0) return system_.SetPhase(BattlePhase::kMovedWithTarget);
  tactics_.GetInfluenceMap().Build();
  system_.SetPhase(BattlePhase::kMovedNoTarget);
}

// Needs the selected unit, so it has to run before EndAction clears it.
void CBattleMapMode::Wait() {
  selected_->SpendMovePoints(GetMoveCost());
  selected_->state = UnitState::kActed;
}

void CBattleMapMode::EndAction(BattlePhase next) {
  selected_ = nullptr;
  system_.SetPhase(next);
}

}  // namespace hextale
