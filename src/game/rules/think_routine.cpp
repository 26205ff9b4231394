/*
 * Runs the computer's turn as a row of stages, one step for each call of Decide. A check stage
 * fills units_ with candidates and their scores, and the step stage after it takes them from the
 * back, plans one unit's move and returns it as the decision. A unit's aiFlag carries its role
 * between stages: the checks for captures, waiting, attacks, normal moves and idle units accept
 * only units without a command. Planning and checking share one move map, so its contents belong
 * to the last search. Restart has to come before a new turn, because the final stage never moves
 * on.
 */
#include "game/rules/think_routine.h"

#include "game/rules/combat_rules.h"
#include "game/rules/think_notes.h"
#include "game/rules/unit_rules.h"

namespace hextale {
namespace {

// Of stUnit::GetRepairNeed.
constexpr int kNeedToRecover = 60;
// A fighter with a need of 41 to 60 is held back in CheckNormalMove, but is not enough in need for
// CheckRecovery to send it for supplies.
constexpr int kNeedToStayBack = 40;

int GetSide() { return Tables().system.side; }

bool IsReady(const stUnit& unit) {
  return unit.state == UnitState::kReady && unit.IsSide(GetSide());
}

bool HasNoCommand(const stUnit& unit) { return IsReady(unit) && unit.aiFlag == kAiNoCommand; }

bool IsFighter(const stUnit& unit) {
  return unit.aiMode == kAiFighter || unit.aiMode == kAiWaryFighter;
}

bool IsGuard(const stUnit& unit) { return unit.aiMode == kAiGuard || unit.aiMode == kAiWaryGuard; }

bool IsCapturer(const stUnit& unit) {
  return unit.aiMode == kAiCapturer || unit.aiMode == kAiWaryCapturer;
}

// Drops the earlier plan too, so that no old move cell or target outlives a change of role.
void GiveCommand(stUnit& unit, AiCommand command) {
  unit.aiFlag = command;
  unit.SetMoveCell(kNoCell);
  unit.aiTarget = 0;
}

}  // namespace

void ThinkRoutine::Restart() {
  stage_ = 0;
  nextObject_ = 0;
  units_.Clear();
  attackers_.Clear();
}

ThinkDecision ThinkRoutine::Decide() {
  // The position in this table drives the turn, and thinkMode is only a label. A step stage
  // consumes the list that the check right before it left in units_, so such pairs must stay
  // together.
  constexpr struct {
    int thinkMode;  ///< What the debug lines call it.
    bool (ThinkRoutine::*run)();
  } kStages[] = {
      {0, &ThinkRoutine::BeginTurn},
      {1, &ThinkRoutine::DefendBases},
      {2, &ThinkRoutine::CheckRecovery},
      {3, &ThinkRoutine::Step<&MovePlanner::PlanEscape>},
      {5, &ThinkRoutine::CheckCapture},
      {6, &ThinkRoutine::Step<&MovePlanner::PlanCaptureMove>},
      {7, &ThinkRoutine::CheckWait},
      {8, &ThinkRoutine::Step<&MovePlanner::PlanWaitMove>},
      {10, &ThinkRoutine::CheckAttack},
      {11, &ThinkRoutine::StepAttack},
      {30, &ThinkRoutine::CheckNormalMove},
      {31, &ThinkRoutine::Step<&MovePlanner::PlanNormalMove>},
      {50, &ThinkRoutine::CheckRecovery},
      {51, &ThinkRoutine::Step<&MovePlanner::PlanResupply>},
      {52, &ThinkRoutine::CheckObstructors},
      {53, &ThinkRoutine::Step<&MovePlanner::PlanObstructorMove>},
      {60, &ThinkRoutine::CheckRecovery},
      {61, &ThinkRoutine::Step<&MovePlanner::PlanRecovery>},
      {70, &ThinkRoutine::CheckIdleUnits},
      {71, &ThinkRoutine::Step<&MovePlanner::PlanCaptureMove>},
      {72, &ThinkRoutine::CheckIdleUnits},
      {73, &ThinkRoutine::Step<&MovePlanner::PlanRecovery>},
      {80, &ThinkRoutine::EndTurn},
  };
  decision_ = {};
  const bool done = (this->*kStages[stage_].run)();
  // Cannot run past the table, because EndTurn never reports that it is done.
  if (done) NoteThought("ThinkMode", kStages[++stage_].thinkMode);
  return decision_;
}

bool ThinkRoutine::BeginTurn() {
  ForEachUnitOfSide(GetSide(), [](stUnit& unit) {
    // Every role from the last turn is cleared before the first recovery check assigns new ones.
    GiveCommand(unit, kAiNoCommand);
    unit.aiCount = 0;
  });
  influenceMap_.Build();
  return CheckRecovery();
}

bool ThinkRoutine::EndTurn() {
  decision_.action = ThinkDecision::Action::kEndTurn;
  return false;
}

void ThinkRoutine::Conclude(stUnit& unit, bool planned) {
  decision_.unit = &unit;
  // The unit is reported even without a plan, but the action then keeps its default.
  if (!planned) return;
  // Planning leaves approach costs or attack marks in the map. Searching again fills it with the
  // unit's real reach, from which TracePath can give the way.
  PlanFor(unit).SearchReach();
  decision_.action = ThinkDecision::Action::kMove;
}

template <bool (MovePlanner::*plan)()>
bool ThinkRoutine::Step() {
  if (units_.IsEmpty()) return true;
  // The back of the list goes first, so a check decides by its sort order who moves first. The
  // reference is to the unit and not to the list entry, and so outlives RemoveLast.
  stUnit& unit = units_.GetLast();
  Conclude(unit, (PlanFor(unit).*plan)());
  units_.RemoveLast();
  return false;
}

bool ThinkRoutine::DefendBases() {
  // Each base gets one try: a defender whose move is given up stays ready.
  while (nextObject_ < kMapObjectCount) {
    // Moves on before the tests, so the next call continues with the base after this one.
    const stMapObject& base = Tables().map.objects[nextObject_++];
    if (!base.IsOwnedBy(GetSide()) || !base.GetCategory().IsBase()) continue;
    stUnit* unit = FindUnitAt(base.GetCell());
    if (!unit || !IsReady(*unit) || !base.SuppliesMoveType(unit->GetWeapon().moveType)) continue;
    PlanFor(*unit).PlanHold();
    Conclude(*unit, /*planned=*/true);
    return false;
  }
  return true;
}

bool ThinkRoutine::CheckRecovery() {
  NoteThought("回復モードをチェック");
  units_.Clear();
  for (stUnit& unit : Tables().battleUnits) {
    // Looks at readiness only and not at the command, so a unit with another role is switched to
    // recovery once its need reaches 61.
    if (!IsReady(unit) || unit.GetRepairNeed() <= kNeedToRecover) continue;
    GiveCommand(unit, kAiRecover);
    units_.Add(unit, unit.GetRepairNeed());
  }
  // Step takes the last entry, so the unit with the smallest need goes first.
  units_.SortDescending();
  NoteThought("回復キャラ数", units_.GetCount());
  return true;
}

bool ThinkRoutine::CheckCapture() {
  NoteThought("占領移動のチェック");
  units_.Clear();
  for (stUnit& unit : Tables().battleUnits) {
    if (!HasNoCommand(unit) || !IsCapturer(unit)) continue;
    // Claims the unit, so that the attack and normal move checks pass over it unless MovePlanner
    // gives up the capture.
    unit.aiFlag = kAiCapture;
    units_.Add(unit);
  }
  NoteThought("占領移動数", units_.GetCount());
  return true;
}

bool ThinkRoutine::CheckWait() {
  NoteThought("待ち移動のチェック");
  units_.Clear();
  for (stUnit& unit : Tables().battleUnits) {
    // The flag is left alone, so a guard that is already near its post can still be picked for an
    // attack.
    if (HasNoCommand(unit) && IsGuard(unit)) units_.Add(unit);
  }
  NoteThought("待ち移動数", units_.GetCount());
  return true;
}

bool ThinkRoutine::CheckNormalMove() {
  NoteThought("通常移動のチェック");
  units_.Clear();
  for (stUnit& unit : Tables().battleUnits) {
    if (!HasNoCommand(unit) || !IsFighter(unit)) continue;
    // With kAiRecover the unit no longer counts as free, and CheckIdleUnits leaves it alone as
    // well.
    unit.GetRepairNeed() > kNeedToStayBack ? GiveCommand(unit, kAiRecover) : units_.Add(unit);
  }
  NoteThought("通常移動数", units_.GetCount());
  return true;
}

bool ThinkRoutine::CheckObstructors() {
  NoteThought("補給ポイントにいる邪魔なユニットチェック");
  units_.Clear();
  for (stUnit& unit : Tables().battleUnits) {
    // The counts come from PlanResupply in the stage before. A unit in the way is taken whatever
    // its command.
    if (IsReady(unit) && unit.aiCount != 0) units_.Add(unit, unit.aiCount);
  }
  units_.SortAscending();
  NoteThought("邪魔数", units_.GetCount());
  return true;
}

bool ThinkRoutine::CheckIdleUnits() {
  NoteThought("何もすることが無いユニット");
  units_.Clear();
  for (stUnit& unit : Tables().battleUnits) {
    // Claims nobody, so a unit that the first pass leaves ready and without a command is offered
    // again in the second, for recovery.
    if (HasNoCommand(unit) && !IsGuard(unit) && unit.CanCapture()) units_.Add(unit);
  }
  return true;
}

void ThinkRoutine::AddAttackTotals(stUnit& attacker, AttackTotals& totals) {
  // What a unit can hit depends on the target's class alone, so two searches serve all enemies.
  for (const int targetClass : {kGroundClass, kAirClass}) {
    PlanFor(attacker).SearchSafeAttackReach(targetClass);
    ForEachEnemyOf(attacker.side, [&](const stUnit& enemy) {
      if (enemy.GetWeapon().air == targetClass &&
          moveMap_.GetValueAt(enemy.GetCell()) != kUnreached) {
        // Adds up over all attackers, as if each of them could strike every enemy in its reach.
        totals[Tables().IndexOf(enemy)] += CalcExpectedDamage(attacker, enemy);
      }
    });
  }
}

bool ThinkRoutine::CheckAttack() {
  NoteThought("攻撃のチェック（ダメージ総計/HP）");
  AttackTotals totals{};
  for (stUnit& unit : Tables().battleUnits) {
    if (HasNoCommand(unit)) AddAttackTotals(unit, totals);
  }
  units_.Clear();
  attackers_.Clear();
  ForEachEnemyOf(GetSide(), [&](stUnit& enemy) {
    // Scores the total as a percentage of the enemy's hit points: 30 damage against 40 is 75, and
    // 60 is 150. The highest share ends up last and is attacked first.
    units_.Add(enemy, MulDiv(totals[Tables().IndexOf(enemy)], 100, enemy.hp));
  });
  units_.SortAscending();
  NoteThought("攻撃チェック数", units_.GetCount());
  return true;
}

void ThinkRoutine::CollectAttackers(const stUnit& target) {
  NoteThought("攻撃できる味方のチェック　");
  for (stUnit& unit : Tables().battleUnits) {
    if (!HasNoCommand(unit)) continue;
    PlanFor(unit).SearchSafeAttackReach(target.GetWeapon().air);
    if (moveMap_.GetValueAt(target.GetCell()) == kUnreached) continue;
    attackers_.Add(unit, CalcExpectedDamage(unit, target));
  }
  // The attacker that deals the most damage ends up last and strikes first.
  attackers_.SortAscending();
  NoteThought("攻撃出来る味方数", attackers_.GetCount());
}

// Handles one attacker per call. An empty attackers_ means that the target is new, so its
// attackers are collected then. Once they are used up the target is dropped, which gives each
// attacker one try at it.
bool ThinkRoutine::StepAttack() {
  if (units_.IsEmpty()) return true;
  const stUnit& target = units_.GetLast();
  // An earlier attacker may have finished the target off. Clearing the rest of the list makes the
  // target drop out below.
  if (!target.IsAvailable()) {
    NoteThought("敵は死んでいる");
    attackers_.Clear();
  } else if (attackers_.IsEmpty()) {
    CollectAttackers(target);
  }
  if (!attackers_.IsEmpty()) {
    stUnit& attacker = attackers_.GetLast();
    // The list was made before the earlier attackers moved, so PlanAttack searches again and can
    // still refuse.
    Conclude(attacker, PlanFor(attacker).PlanAttack(target));
    attackers_.RemoveLast();
  }
  if (attackers_.IsEmpty()) units_.RemoveLast();
  return false;
}

// Goes by hit rate and not by distance: of the enemies with a rate above 0 it gives the one with
// the lowest, so 30 comes before 80. Gives null for a recovering unit, or when no enemy can be
// hit.
stUnit* FindNearestEnemy(const stUnit& unit) {
  if (unit.aiFlag == kAiRecover) return nullptr;
  ThinkList<stUnit> enemies;
  ForEachEnemyOf(unit.side, [&](stUnit& enemy) {
    if (const int hitRate = CalcHitRateInRange(unit, enemy); hitRate > 0)
      enemies.Add(enemy, hitRate);
  });
  if (enemies.IsEmpty()) return nullptr;
  enemies.SortAscending();
  NoteThought("手近な敵", enemies.GetFirst().GetCell());
  return &enemies.GetFirst();
}

}  // namespace hextale
