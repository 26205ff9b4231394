/*
 * Plays out a fight in advance and records it as a list of operations. Fight decides who opens and
 * whether there is an answer, Strike makes one series, and Attack writes the entries of one blow.
 * Statuses are set on the copies in Exchange, so they affect the later blows of the same fight,
 * while lost HP is only tracked inside Strike.
 */
#include "game/rules/combat_script.h"

#include "game/rules/combat_rules.h"
#include "game/rules/dice.h"
#include "game/rules/hex_geometry.h"

namespace hextale {
namespace {

/// The hit rate, the roll, a status and the damage.
constexpr size_t kLongestAttack = 4;

enum class Series { kOpening, kAnswer };

/// Fights on copies of the two units.
class Exchange {
 public:
  Exchange(const stUnit& attacker, const stUnit& target) : attacker_(attacker), target_(target) {}

  CombatScript Fight() {
    const int distance = HexDistance(attacker_.GetCell(), target_.GetCell());
    if (distance == 1 && !IsInAttackRange(attacker_, target_)) return script_;
    // First strike turns the order round only between neighbours, and only if the attacker lacks
    // it.
    const bool targetOpens =
        distance == 1 && HasFirstStrike(target_, attacker_) && !HasFirstStrike(attacker_, target_);
    stUnit& first = targetOpens ? target_ : attacker_;
    stUnit& second = targetOpens ? attacker_ : target_;
    const bool survived = Strike(first, second, Series::kOpening);
    // A status received in the opening series still holds here, since the same copies fight on.
    if (survived && distance <= 1) Strike(second, first, Series::kAnswer);
    return script_;
  }

 private:
  static bool HasFirstStrike(const stUnit& striker, const stUnit& receiver) {
    const stOffence* attack = FindAttackInRange(striker, receiver);
    return attack && attack->HasFirstStrike();
  }

  /// Whether that many entries fit in front of the end mark.
  bool HasRoomFor(size_t entries) const { return length_ + entries < script_.size(); }

  // Does not check for room; Strike does so beforehand.
  void Write(FightOp op, int value) { script_[length_++] = {op, value}; }

  /// Makes a series of attacks; true when the receiver survives it.
  bool Strike(const stUnit& striker, stUnit& receiver, Series series) {
    int hp = receiver.hp;
    const int count = CalcAttackCount(striker, receiver);
    if (count <= 0 || !HasRoomFor(1 + kLongestAttack)) return hp > 0;
    // The value is 1 when the target strikes and 0 when the attacker does. Comparing addresses
    // works because Fight passes references to the members.
    Write(FightOp::kSeries, &striker == &target_);
    for (int attack = 0; attack < count && HasRoomFor(kLongestAttack); ++attack) {
      // Asked again for each attack, because an earlier blow may have slowed the receiver.
      const int hitRate = CalcHitRateInRange(striker, receiver);
      // An answer hits at half the rate, rounded down: 81 becomes 40.
      hp -= Attack(striker, receiver, series == Series::kAnswer ? hitRate / 2 : hitRate);
      if (hp <= 0) break;
    }
    return hp > 0;
  }

  /// Gives the damage.
  int Attack(const stUnit& striker, stUnit& receiver, int hitRate) {
    const int roll = RandomBelow(100);
    Write(FightOp::kHitRate, hitRate);
    Write(FightOp::kRoll, roll);
    const auto [damage, effect] = roll < hitRate ? RollAttack(striker, receiver) : AttackRoll{};
    if (effect == AttackEffect::kSlowed || effect == AttackEffect::kWeakened) {
      // Read after RollAttack, which has just set it.
      Write(FightOp::kStatus, static_cast<int>(receiver.status));
    }
    // A blow that gives a status is written as critical too, and a miss as damage of 0.
    Write(effect == AttackEffect::kNone ? FightOp::kDamage : FightOp::kCritical, damage);
    return damage;
  }

  stUnit attacker_;
  stUnit target_;
  CombatScript script_{};
  size_t length_ = 0;
};

}  // namespace

CombatScript BuildCombatScript(const stUnit& attacker, const stUnit& target) {
  return Exchange(attacker, target).Fight();
}

}  // namespace hextale
