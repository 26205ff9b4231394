// What the skills of a force do for its units. They work only for the player's side, and only while
// the force's commander lives.
#pragma once

#include "game/data/campaign_records.h"

namespace hextale {

/// The skill bonuses of one unit, or of an entry of the player's unit table outside a battle.
class SkillBonuses {
 public:
  /// None at all.
  SkillBonuses() = default;
  explicit SkillBonuses(const stUnit& unit);
  /// No side is asked for: the entry is the player's.
  explicit SkillBonuses(const stCharactorBase& pilot);

  /// The sum of SkillRecord::bonus[index] over the skills that apply.
  int Sum(int index) const;
  /// A bonus that depends on the class of the unit fought; 0 against a class that is neither
  /// ground nor air.
  int Against(SkillBonus bonus, int targetClass) const;

 private:
  int force_ = 0;  ///< 0 when no skills apply.
  const stWeapon* unitType_ = nullptr;
};

int SumForceSkillBonus(const stUnit& unit, int index);

bool HasForceSkillFlag(const stUnit& unit, SkillFlag flag);

// The range bonuses against a unit of that class.
int MinRangeBonusFor(const stUnit& unit, int targetClass);
int MaxRangeBonusFor(const stUnit& unit, int targetClass);

}  // namespace hextale
