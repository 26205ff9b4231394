/*
 * Works out what one unit's attack does to another, for forecasts as well as for real blows. The
 * lookups build on each other: the armament for the defender's class, then its ammunition, then
 * its reach from a cell. Damage starts from the range in GetDamageRange and goes through
 * GetDamageTaken, which applies the attacker's weakness and the defender's defence. The Calc
 * functions and CollectTargets only read the units, while RollAttack draws random numbers and may
 * change the defender's status.
 */
#include "game/rules/combat_rules.h"

#include <algorithm>

#include "game/data/force_skills.h"
#include "game/rules/dice.h"
#include "game/rules/hex_geometry.h"

namespace hextale {
namespace {

constexpr int kHitPerLevel = 5;
// Reached at a difference of 5 levels.
constexpr int kMaxLevelAdvantage = 25;
constexpr int kMinHitRate = 5;
constexpr int kMaxHitRate = 95;
constexpr int kCriticalPercent = 150;
/// A blow counts as heavy from this fraction of the maximum HP on.
constexpr int kHeavyBlowDivisor = 5;

/// A skill bonus of `unit` that depends on the class of the one it fights.
int BonusAgainst(const stUnit& unit, SkillBonus bonus, const stUnit& other) {
  return SkillBonuses(unit).Against(bonus, other.GetWeapon().air);
}

int FindAttackEntry(const stUnit& attacker, const stUnit& defender) {
  return attacker.GetWeapon().FindAttackForClass(defender.GetWeapon().air);
}

// Ammunition is kept under the same index as the armament, so the entry is tested before it is
// used for either.
const stOffence* FindLoadedAttack(const stUnit& attacker, const stUnit& defender) {
  const int entry = FindAttackEntry(attacker, defender);
  return entry >= 0 && attacker.ammo[entry] != 0 ? &attacker.GetWeapon().attack[entry] : nullptr;
}

// The cell is passed separately so that a planned move can be tested without moving the unit. Both
// ends of the range count as reached: a range of 1 to 3 with a maximum bonus of 1 covers distance
// 4.
const stOffence* FindAttackFrom(Cell from, const stUnit& attacker, const stUnit& defender) {
  const stOffence* attack = FindLoadedAttack(attacker, defender);
  if (!attack) return nullptr;
  const int distance = HexDistance(from, defender.GetCell());
  const bool reaches = distance >= attack->rangeMin + MinRangeBonus(attacker, defender) &&
                       distance <= attack->rangeMax + MaxRangeBonus(attacker, defender);
  return reaches ? attack : nullptr;
}

// A negative bonus can bring this to 0 or below, so callers have to allow for that.
int CountAttacks(const stOffence& attack, const stUnit& attacker, const stUnit& defender) {
  return attack.attackCount + BonusAgainst(attacker, kBonusAttackCount, defender);
}

/// The percent of an armament's damage that the defender's terrain leaves.
int KeptByTerrain(const stOffence& attack, const stUnit& attacker, const stUnit& defender) {
  if ((attack.attackFlags & kAttackIgnoresTerrain) ||
      HasForceSkillFlag(attacker, kSkillIgnoresTerrain)) {
    return 100;
  }
  // A terrain defence of 30 for the defender's way of moving leaves 70 percent.
  return 100 - Tables().map.GetChip(defender.GetCell()).GetDefence(defender.GetWeapon().moveType);
}

DamageRange GetDamageRangeOn(const stOffence& attack, const SkillBonuses& skills,
                             const stUnit& attacker, const stUnit& defender) {
  return GetDamageRange(attack, skills, defender.GetWeapon().air,
                        KeptByTerrain(attack, attacker, defender));
}

// Defences are listed by the class of the attacker, not by that of the defender.
const stDefence& GetDefence(const stUnit& attacker, const stUnit& defender) {
  return defender.GetWeapon().defence[attacker.GetWeapon().air];
}

/// What the defender loses by a blow of that strength.
int GetDamageTaken(int blow, const stUnit& attacker, const stUnit& defender) {
  // Halved before the defence applies: a blow of 41 becomes 20, of which a defence of 50 percent
  // lets 10 through.
  if (attacker.status == UnitStatus::kWeakened) blow /= 2;
  const int percent = GetDefence(attacker, defender).damagePercent +
                      BonusAgainst(defender, kBonusDefence, attacker);
  // Both factors are kept from going below 0, so a blow never gives HP back.
  return PercentOf(std::max(blow, 0), std::max(percent, 0));
}

/// What the defender loses by a hit of the range's mean.
int GetMeanDamageTaken(const stOffence& attack, DamageRange range, const stUnit& attacker,
                       const stUnit& defender) {
  int mean = range.Mean();
  // The answering armament is looked up by class alone, without regard to ammunition or distance.
  // If it strikes first and the attack does not, the mean is halved.
  const stOffence* answer = defender.GetWeapon().GetAttack(FindAttackEntry(defender, attacker));
  if (answer && answer->HasFirstStrike() && !attack.HasFirstStrike()) mean /= 2;
  return GetDamageTaken(mean, attacker, defender);
}

AttackRoll RollCritical(int damage, stUnit& defender) {
  // A unit that already has a status gets no second one: without a draw, the outcome is the
  // critical hit. A normal unit gets one of the three outcomes with equal chance.
  const int outcome = defender.status == UnitStatus::kNormal ? RandomBelow(3) : 0;
  // Only this outcome raises the damage, for example from 40 to 60; the other two leave it and set
  // a status instead.
  if (outcome == 0) return {PercentOf(damage, kCriticalPercent), AttackEffect::kCritical};
  defender.status = outcome == 1 ? UnitStatus::kSlowed : UnitStatus::kWeakened;
  return {damage, outcome == 1 ? AttackEffect::kSlowed : AttackEffect::kWeakened};
}

}  // namespace

DamageRange GetDamageRange(const stOffence& attack, const SkillBonuses& skills, int targetClass,
                           int keptPercent) {
  // Terrain reduces only the attack's own damage, and the skills are added afterwards: 50 to 80
  // with 70 percent kept and bonuses of 5 and 10 gives 40 to 66.
  return {PercentOf(attack.damageMin, keptPercent) + skills.Against(kBonusDamageMin, targetClass),
          PercentOf(attack.damageMax, keptPercent) + skills.Against(kBonusDamageMax, targetClass)};
}

int MinRangeBonus(const stUnit& attacker, const stUnit& defender) {
  return MinRangeBonusFor(attacker, defender.GetWeapon().air);
}

int MaxRangeBonus(const stUnit& attacker, const stUnit& defender) {
  return MaxRangeBonusFor(attacker, defender.GetWeapon().air);
}

const stOffence* FindAttackInRange(const stUnit& attacker, const stUnit& defender) {
  return FindAttackFrom(attacker.GetCell(), attacker, defender);
}

bool IsInAttackRange(const stUnit& attacker, const stUnit& defender) {
  return FindAttackInRange(attacker, defender) != nullptr;
}

bool IsInAttackRangeFromMoveCell(const stUnit& attacker, const stUnit& defender) {
  const Cell planned = attacker.GetMoveCell();
  // Without a plan, the attacker's present cell is used.
  const Cell from = planned == kNoCell ? attacker.GetCell() : planned;
  return FindAttackFrom(from, attacker, defender) != nullptr;
}

int CalcHitRate(const stUnit& attacker, const stUnit& defender) {
  const stOffence* attack = FindLoadedAttack(attacker, defender);
  if (!attack) return 0;
  // Returned before the limits below, so this skill gets past kMaxHitRate.
  if (HasForceSkillFlag(attacker, kSkillAlwaysHits)) return 100;

  const stCharactorBase& shooter = attacker.GetCharacter();
  const stCharactorBase& dodger = defender.GetCharacter();
  int rate = attack->hit + BonusAgainst(attacker, kBonusHit, defender);
  // Three levels more give 15, and eight levels more give 25 instead of 40.
  rate += std::clamp((shooter.level - dodger.level) * kHitPerLevel, -kMaxLevelAdvantage,
                     kMaxLevelAdvantage);
  rate += shooter.accuracy - dodger.agility;
  // A slowed defender loses its weapon's evasion and its skills' evasion, but keeps its agility.
  if (defender.status != UnitStatus::kSlowed) {
    rate -= defender.GetWeapon().evasion + SumForceSkillBonus(defender, kBonusEvasion);
  }
  return std::clamp(rate, kMinHitRate, kMaxHitRate);
}

int CalcHitRateInRange(const stUnit& attacker, const stUnit& defender) {
  return IsInAttackRange(attacker, defender) ? CalcHitRate(attacker, defender) : 0;
}

int CalcAttackCount(const stUnit& attacker, const stUnit& defender) {
  const stOffence* attack = FindAttackInRange(attacker, defender);
  return attack ? CountAttacks(*attack, attacker, defender) : 0;
}

int CalcDamage(const stUnit& attacker, const stUnit& defender, int extraMin, int extraMax) {
  const stOffence* attack = FindLoadedAttack(attacker, defender);
  if (!attack) return 0;
  // Raised by the caller's figures only: the expected damage counts no damage skills.
  const DamageRange range = GetDamageRangeOn(*attack, SkillBonuses(), attacker, defender);
  return GetMeanDamageTaken(*attack, {range.low + extraMin, range.high + extraMax}, attacker,
                            defender);
}

int CalcForecastDamage(const stUnit& attacker, const stUnit& defender) {
  const stOffence* attack = FindLoadedAttack(attacker, defender);
  if (!attack) return 0;
  // Unlike CalcDamage, this counts the attacker's damage skills, as RollAttack does.
  const DamageRange range = GetDamageRangeOn(*attack, SkillBonuses(attacker), attacker, defender);
  return GetMeanDamageTaken(*attack, range, attacker, defender);
}

int CalcExpectedDamage(const stUnit& attacker, const stUnit& defender) {
  const stOffence* attack = FindLoadedAttack(attacker, defender);
  if (!attack) return 0;
  // Widened to 64 bits so that the product cannot overflow before Saturate brings it back to an
  // int. Three attacks of 20 at a hit rate of 75 give 45.
  const int64_t attacks = std::max(CountAttacks(*attack, attacker, defender), 0);
  return PercentOf(Saturate(attacks * CalcDamage(attacker, defender)),
                   CalcHitRate(attacker, defender));
}

int RateCounterAttack(const stUnit& attacker, const stUnit& defender) {
  const int dealt = CalcExpectedDamage(attacker, defender);
  if (dealt <= 0) return 2;
  if (!defender.CanAttackClassOf(attacker)) return 0;
  if (IsInAttackRange(attacker, defender)) {
    // From 2 cells away the defender makes no answer, as in the exchange that BuildCombatScript
    // rolls. An attacker that is not in range yet skips this test and is rated as if it would be
    // answered.
    const bool atRange = HexDistance(attacker.GetCell(), defender.GetCell()) >= 2;
    if (atRange || !IsInAttackRange(defender, attacker)) return 0;
  }
  const int taken = CalcExpectedDamage(defender, attacker);
  if (taken <= 0) return 0;
  const bool dealsLittle = dealt < defender.GetWeapon().maxHp / kHeavyBlowDivisor;
  const bool takesMuch = taken >= attacker.GetWeapon().maxHp / kHeavyBlowDivisor;
  // Each condition adds 1. With 50 maximum HP on both sides the limit is 10, so dealing 9 and
  // taking 10 rates 2.
  return dealsLittle + takesMuch;
}

AttackRoll RollAttack(const stUnit& attacker, stUnit& defender) {
  const stOffence* attack = FindAttackInRange(attacker, defender);
  if (!attack) return {};
  const auto [low, high] = GetDamageRangeOn(*attack, SkillBonuses(attacker), attacker, defender);
  const int blow = HasForceSkillFlag(attacker, kSkillMaxDamage) ? high : RandomBetween(low, high);
  const int damage = GetDamageTaken(blow, attacker, defender);
  // Ends before the critical draw, so a blow without damage gives no status either.
  if (damage == 0) return {};

  // An accuracy of 30 and a bonus of 5 give 20.
  const int criticalChance =
      attacker.GetCharacter().accuracy / 2 + GetDefence(attacker, defender).criticalBonus;
  if (RandomBelow(100) > criticalChance) return {damage};
  return RollCritical(damage, defender);
}

TargetList CollectTargets(const stUnit* attacker) {
  TargetList targets;
  if (!attacker) return targets;
  if (attacker->state == UnitState::kMoved && !attacker->CanAttackAfterMoving()) return targets;
  for (const stUnit& unit : Tables().battleUnits) {
    // Units skipped here keep the default forecast, with -1 for damage and rating.
    if (!unit.IsAvailable() || unit.IsSide(attacker->side)) continue;
    TargetForecast& forecast = targets.forecasts[Tables().IndexOf(unit)];
    forecast.hitRate = CalcHitRateInRange(*attacker, unit);
    if (attacker->CanAttackClassOf(unit)) {
      forecast.expectedDamage = CalcExpectedDamage(*attacker, unit);
    }
    if (Tables().system.side == kPlayerSide) forecast.rating = RateCounterAttack(*attacker, unit);
    // In range the hit rate is at least kMinHitRate, so 0 can only mean that the unit is out of
    // reach.
    if (forecast.hitRate != 0) ++targets.count;
  }
  return targets;
}

}  // namespace hextale
