// What the skills of a force do for its units. They work only for the player's side, and only while
// the force's commander lives.
#pragma once

#include "game/data/campaign_records.h"

namespace hextale {

/// The sum of SkillRecord::bonus[index] over the skills that apply to the unit.
int SumForceSkillBonus(const stUnit& unit, int index);

/// The same for an entry of the player's unit table, outside a battle.
int SumRosterSkillBonus(const stCharactorBase& pilot, int index);

bool HasForceSkillFlag(const stUnit& unit, SkillFlag flag);

// The range bonuses against ground or air units; 0 for any other class.
int MinRangeBonusFor(const stUnit& unit, int targetClass);
int MaxRangeBonusFor(const stUnit& unit, int targetClass);

}  // namespace hextale
