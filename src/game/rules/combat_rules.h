// What one unit can do to another. An attacker without an armament against the defender's class,
// or without ammunition for it, can do nothing: all figures are 0 then.
#pragma once

#include <array>

#include "game/data/force_skills.h"
#include "game/data/game_tables.h"

namespace hextale {

// What the attacker's skills add to its range against this defender.
int MinRangeBonus(const stUnit& attacker, const stUnit& defender);
int MaxRangeBonus(const stUnit& attacker, const stUnit& defender);

/// The least and the greatest damage of one blow, before the defender's own share of it.
struct DamageRange {
  int low = 0;
  int high = 0;  ///< Rolled only by a skill of the greatest damage.

  /// What one hit deals on average, as the unit sheet shows it.
  int Mean() const { return low + (high - low) / 2; }
};

/// One blow of `attack` against a unit of `targetClass`: what the target's terrain leaves of the
/// attack's own damage, `keptPercent`, raised by the skills against that class. The roll, the
/// forecast and the unit sheet all take their damage from here.
DamageRange GetDamageRange(const stOffence& attack, const SkillBonuses& skills, int targetClass,
                           int keptPercent = 100);

/// The armament that would be used, if it reaches the defender; else null.
const stOffence* FindAttackInRange(const stUnit& attacker, const stUnit& defender);
bool IsInAttackRange(const stUnit& attacker, const stUnit& defender);
/// From the cell that the attacker plans to move to, if it has a plan.
bool IsInAttackRangeFromMoveCell(const stUnit& attacker, const stUnit& defender);

/// In percent, at any distance.
int CalcHitRate(const stUnit& attacker, const stUnit& defender);
/// 0 out of range.
int CalcHitRateInRange(const stUnit& attacker, const stUnit& defender);
/// The attacks of one series; 0 out of range.
int CalcAttackCount(const stUnit& attacker, const stUnit& defender);

/// The mean damage of one hit, with the ends of its range raised as given, at any distance.
int CalcDamage(const stUnit& attacker, const stUnit& defender, int extraMin = 0, int extraMax = 0);
/// The mean damage of one hit, of the range that a roll draws from, at any distance.
int CalcForecastDamage(const stUnit& attacker, const stUnit& defender);
/// The mean damage of a whole series, misses included, at any distance.
int CalcExpectedDamage(const stUnit& attacker, const stUnit& defender);

/// How an attack would go in view of the answer: from 0, favourable, to 2, unfavourable.
int RateCounterAttack(const stUnit& attacker, const stUnit& defender);

enum class AttackEffect { kNone, kCritical, kSlowed, kWeakened };

struct AttackRoll {
  int damage = 0;  ///< Never negative.
  AttackEffect effect = AttackEffect::kNone;
};

/// Rolls an attack that has hit. It may give the defender a status, but takes none of its HP.
AttackRoll RollAttack(const stUnit& attacker, stUnit& defender);

struct TargetForecast {
  int expectedDamage = -1;  ///< -1 for a unit that is no target at any distance.
  int hitRate = 0;          ///< 0 out of range.
  int rating = -1;          ///< Of RateCounterAttack; only on the player's turn.
};

struct TargetList {
  std::array<TargetForecast, kUnitTableSize> forecasts{};  ///< By battle unit.
  int count = 0;                                           ///< Of the units in range.
};

/// What the unit could attack from where it stands. Nothing without a unit, or for one that has
/// just moved and cannot attack after moving.
TargetList CollectTargets(const stUnit* attacker);

}  // namespace hextale
