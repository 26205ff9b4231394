// Carries out what the think routine decides.

#include <fmt/core.h>

#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/rules/unit_rules.h"
#include "platform/platform.h"

namespace hextale {

// A decision other than kMove or kEndTurn leaves the phase at kSelect, so the routine is asked
// again in the next frame.
void CBattleMapMode::ThinkDecide() {
  const ThinkDecision decision = think_.Decide();
  if (decision.unit) selected_ = decision.unit;
  if (decision.action == ThinkDecision::Action::kMove) {
    // The marks of the last unit's targets would flash up.
    targets_ = {};
    system_.SetPhase(BattlePhase::kUnitSelected);
  } else if (decision.action == ThinkDecision::Action::kEndTurn) {
    system_.SetPhase(BattlePhase::kEndOfSide);
  }
  UpdateUnitPanels(nullptr);
}

void CBattleMapMode::ThinkMoveSelected() {
  stUnit& unit = *selected_;
  const Cell destination = unit.GetMoveCell();
  DebugLine(fmt::format("{} ({}, {}) -> ({}, {})", unit.GetWeapon().name.View(), unit.x, unit.y,
                        destination.x, destination.y));
  // No mouse is followed on this side, so the cursor, the select mark and the view are set by
  // hand.
  system_.cursor = system_.select = destination;
  system_.scroll = ScrollTargetForCell(destination);
  // A unit that already stands where it should and has a target goes straight to the attack.
  if (destination == unit.GetCell() && unit.aiTarget != 0) {
    // Where an undo leads, should the player take over.
    move_.origin = destination;
    system_.SetPhase(BattlePhase::kMovedWithTarget);
  } else if (CanMoveTo(destination)) {
    BeginMove(destination);
  } else {
    // The destination is taken or out of reach. The order is cancelled and the phase goes back to
    // ThinkDecide.
    unit.aiFlag = kAiNoCommand;
    system_.SetPhase(BattlePhase::kSelect);
  }
  UpdateUnitPanels(nullptr);
}

void CBattleMapMode::ThinkMovedNoTarget() {
  Wait();
  EndAction(BattlePhase::kAfterAction);
}

void CBattleMapMode::ThinkMovedWithTarget() {
  stUnit* target = Tables().GetReferencedUnit(selected_->aiTarget);
  // The ordered target may be gone by now, so the nearest enemy takes its place.
  if (!target) target = FindNearestEnemy(*selected_);
  if (!target) {
    Wait();
    // Nothing was fought, so this skips kAfterAction and its check for victory.
    return EndAction(BattlePhase::kSelect);
  }
  system_.select = selected_->GetCell();
  UpdateUnitPanels(target);
  BeginCombat(*target);
}

int CBattleMapMode::ThinkEndOfSide() {
  selected_ = nullptr;
  UpdateUnitPanels(nullptr);
  // Both missions are judged before PhaseEndOfSide changes the side and perhaps the turn.
  RewardSubMission(MissionCondition::kLoseAtMost);
  RewardSubMission(MissionCondition::kKeepTypeAlive);
  // PhaseEndOfSide renews only the player's units, so the enemy's get their move points here.
  ForEachUnitOfSide(kEnemySide, RenewMovePoints);
  DebugLine("----------");
  return PhaseEndOfSide();
}

}  // namespace hextale
