#pragma once

#include <array>

#include "game/rules/move_planner.h"
#include "game/rules/think_list.h"

namespace hextale {

struct ThinkDecision {
  enum class Action { kNone, kMove, kEndTurn };

  Action action = Action::kNone;
  /// The unit that was thought about, if any. For kMove it holds its move cell and its target, and
  /// the move map holds its reach.
  stUnit* unit = nullptr;
};

/// Plays the side whose turn it is, by a fixed sequence of concerns: hold the bases, get the
/// damaged out, capture, keep posts, attack, advance, make way, resupply. For each it lists the
/// units that it concerns, and then plans for one of them per call. It never moves a unit itself.
class ThinkRoutine {
 public:
  ThinkRoutine(CMoveMap& moveMap, CInfluenceMap& influenceMap)
      : moveMap_(moveMap), influenceMap_(influenceMap) {}

  /// Begins the sequence anew, with nothing listed.
  void Restart();

  /// One small step. A move that it asks for has to be made or given up before the next.
  ThinkDecision Decide();

 private:
  /// By battle unit: the damage that the side could do to it in this turn.
  using AttackTotals = std::array<int, kUnitTableSize>;

  // Each of these is a stage of the sequence, and gives whether that is done.
  bool BeginTurn();
  bool DefendBases();
  bool CheckRecovery();
  bool CheckCapture();
  bool CheckWait();
  bool CheckAttack();
  bool CheckNormalMove();
  bool CheckObstructors();
  bool CheckIdleUnits();
  template <bool (MovePlanner::*plan)()>
  bool Step();
  bool StepAttack();
  bool EndTurn();

  void AddAttackTotals(stUnit& attacker, AttackTotals& totals);
  void CollectAttackers(const stUnit& target);
  MovePlanner PlanFor(stUnit& unit) { return {unit, moveMap_, influenceMap_}; }
  void Conclude(stUnit& unit, bool planned);

  CMoveMap& moveMap_;
  CInfluenceMap& influenceMap_;
  int stage_ = 0;
  int nextObject_ = 0;       ///< For DefendBases.
  ThinkList<stUnit> units_;  ///< Worked off from its end, like the next.
  ThinkList<stUnit> attackers_;
  ThinkDecision decision_;
};

/// Whom a unit attacks that has arrived without a planned target; null for nobody.
stUnit* FindNearestEnemy(const stUnit& unit);

}  // namespace hextale
