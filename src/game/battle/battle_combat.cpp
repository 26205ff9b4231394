// A combat is decided when it is ordered, and then played back one step per frame.

#include <fmt/core.h>

#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/battle/hit_mark_mode.h"
#include "game/rules/combat_script.h"
#include "game/rules/unit_rules.h"
#include "platform/platform.h"

namespace hextale {
namespace {

/// Where a fighter's cell may begin without being hidden by the panels.
constexpr Rect kFightingGround{172, 46, 400, 374};

// Adds to a line that grows over several steps until EndReport writes it out, such as "  命中率( 80 )
// 乱数( 35 )  ダメージ( 12 )".
void Report(std::string& report, std::string_view label, int value) {
  report += fmt::format("  {}( {} )", label, value);
}

/// An attack's line ends with its damage.
void EndReport(std::string& report, bool destroyed) {
  if (destroyed) report += " 破壊";
  DebugLine(Cp932(report));
  report.clear();
}

}  // namespace

// Settles the whole exchange in advance: the script is built while both units are still unhurt by
// it, and PhaseCombat merely replays it. target_ must be set first, because FrameFighters and the
// cast in TriggerEvent read it.
void CBattleMapMode::BeginCombat(stUnit& target) {
  target_ = &target;
  selected_->SpendMovePoints(GetMoveCost());
  Tables().combatScript = BuildCombatScript(*selected_, target);
  system_.SetPhase(BattlePhase::kCombat);
  FrameFighters();
  TriggerEvent(EventTrigger::kAttack);
}

void CBattleMapMode::FrameFighters() {
  const Cell attacker = selected_->GetCell();
  const Cell target = target_->GetCell();
  // One fighter outside the ground is enough to scroll. A cell drawn at x = 150 lies left of 172
  // and moves the view, while two visible fighters leave it still.
  if (!kFightingGround.Contains(CellToScreen(attacker)) ||
      !kFightingGround.Contains(CellToScreen(target))) {
    system_.scroll = ScrollTargetForPair(attacker, target);
  }
}

void CBattleMapMode::PhaseCombat() {
  // Without a target there is nothing to play back, so the battle returns to selection.
  if (!target_) return system_.SetPhase(BattlePhase::kSelect);
  // The next step waits until the marks of the last one have run out. Print advances them, even in
  // frames where no map is drawn.
  if (GetHitMarks().IsShowingMarks()) return;
  // Both fighters get their combat experience before any damage is applied. Playing the first step
  // moves the counter to 1, so later frames don't award it again.
  if (playback_.step == 0) {
    AwardCombatExp(*selected_, *target_);
    AwardCombatExp(*target_, *selected_);
  }
  const CombatScript& script = Tables().combatScript;
  if (playback_.step < std::ssize(script) && script[playback_.step].op != FightOp::kEnd) {
    return PlayStep(script[playback_.step++]);
  }
  // Parks the counter at the end, so that the following frames come straight back here. One
  // level-up mark is shown at a time, the attacker's first, and the combat ends once neither unit
  // has one due.
  playback_.step = script.size();
  if (!ShowLevelUp(*selected_) && !ShowLevelUp(*target_)) EndCombat();
}

void CBattleMapMode::PlayStep(const stRealFight& step) {
  // A series with value 0 is the attacker striking; any other value is the target striking back.
  // The direction holds for the steps that follow, until the next series.
  if (step.op == FightOp::kSeries) playback_.targetReceives = step.value == 0;
  stUnit& striker = playback_.targetReceives ? *selected_ : *target_;
  stUnit& receiver = playback_.targetReceives ? *target_ : *selected_;
  switch (step.op) {
    case FightOp::kSeries:
      DebugLine(Cp932(playback_.targetReceives ? "攻撃側：" : "防御側："));
      return PlaySeries(striker, receiver);
    case FightOp::kHitRate:
      return Report(playback_.report, "命中率", step.value);
    case FightOp::kRoll:
      return Report(playback_.report, "乱数", step.value);
    case FightOp::kDamage:
    case FightOp::kCritical:
      Report(playback_.report, "ダメージ", step.value);
      // Damage equal to the remaining hp destroys: with 50 hp, 49 leaves the unit at 1 and 50 ends
      // it.
      if (step.value < receiver.hp) {
        EndReport(playback_.report, /*destroyed=*/false);
        return PlayDamage(receiver, step.value, step.op == FightOp::kCritical);
      }
      EndReport(playback_.report, /*destroyed=*/true);
      return PlayDestruction(receiver, striker);
    // The status is set aside and reaches the unit in EndCombat, after the playback is over.
    case FightOp::kStatus:
      (playback_.targetReceives ? playback_.targetStatus : playback_.attackerStatus) =
          static_cast<UnitStatus>(step.value);
      return;
    case FightOp::kEnd:
      return;
  }
}

void CBattleMapMode::PlaySeries(stUnit& striker, const stUnit& receiver) {
  // Ammunition is spent once for the series, not for each hit in it.
  striker.UseAmmoAgainst(receiver);
  // A negative result means there is no direction to turn to, and the striker keeps its facing.
  if (const int facing = FacingToward(striker.GetCell(), receiver.GetCell()); facing >= 0) {
    striker.facing = facing;
  }
  GetHitMarks().ShowAttackMark(striker, receiver);
}

void CBattleMapMode::PlayDamage(stUnit& receiver, int damage, bool critical) {
  // Zero damage stands for a miss. It leaves lastDamaged_ alone and triggers no event.
  if (damage == 0) return GetHitMarks().ShowMissMark(receiver);
  receiver.hp -= damage;
  GetHitMarks().ShowHitMark(receiver, critical);
  lastDamaged_ = &receiver;
  TriggerEvent(EventTrigger::kDamaged);
}

void CBattleMapMode::PlayDestruction(stUnit& victim, stUnit& killer) {
  // Set outright rather than subtracted, so that surplus damage can't take hp below 0.
  victim.hp = 0;
  victim.state = UnitState::kDestroyed;
  // Just the player's forces record the loss of their commander here.
  if (victim.IsSide(kPlayerSide) && victim.IsForceCommander()) {
    Tables().GetForce(victim.forceNo).commanderAlive = 0;
  }
  GetHitMarks().ShowHitMark(victim, /*critical=*/false);
  AwardKillExp(killer, victim);
  // The cast of both events below is taken from this field, so it must be set before them.
  lastDestroyed_ = &victim;
  TriggerEvent(EventTrigger::kDestroyed);
  TriggerEvent(EventTrigger::kKill);
}

bool CBattleMapMode::ShowLevelUp(stUnit& unit) {
  // Availability is tested first, so a unit destroyed in this combat is never checked for a new
  // level.
  if (!unit.IsAvailable() || !CheckLevelUp(unit)) return false;
  GetHitMarks().ShowLevelUpMark(unit);
  return true;
}

void CBattleMapMode::EndCombat() {
  // A destroyed attacker must keep kDestroyed; marking it as acted would bring it back.
  if (selected_->IsAlive()) selected_->state = UnitState::kActed;
  tactics_.GetInfluenceMap().Build();
  // kNormal means that no step set a status, so whatever the unit already suffers from stays.
  if (playback_.attackerStatus != UnitStatus::kNormal) selected_->status = playback_.attackerStatus;
  if (playback_.targetStatus != UnitStatus::kNormal) target_->status = playback_.targetStatus;
  // Clearing the record puts the step back to 0, which the next combat needs to award its
  // experience. It must follow the two status lines, which still read from it.
  playback_ = {};
  system_.SetPhase(BattlePhase::kAfterAction);
}

}  // namespace hextale
