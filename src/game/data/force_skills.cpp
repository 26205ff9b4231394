/*
 * Adds up what the skills of a unit's force give it. A SkillBonuses object settles the force
 * number and the weapon record when it is made; Sum then reads the force and its skills from the
 * shared tables on each call, so a later change there counts.
 */
#include "game/data/force_skills.h"

#include "game/data/game_tables.h"

namespace hextale {

// Keeps the address of the weapon record, so that record has to outlive the object.
SkillBonuses::SkillBonuses(const stUnit& unit)
    : force_(unit.IsSide(kPlayerSide) ? unit.forceNo : 0), unitType_(&unit.GetWeapon()) {}

SkillBonuses::SkillBonuses(const stCharactorBase& pilot)
    : force_(pilot.force), unitType_(&pilot.GetWeaponRecord()) {}

int SkillBonuses::Sum(int index) const {
  // Must come first: GetForce(0) would read forces[-1], and a default object has no unitType_ to
  // test.
  if (force_ <= 0) return 0;
  const ForceRecord& force = Tables().GetForce(force_);
  if (force.commanderAlive != 1) return 0;
  int sum = 0;
  for (const int id : force.GetSkills()) {
    const SkillRecord* skill = Tables().FindSkill(id);
    // An id outside 1 .. 200 finds no skill and adds nothing.
    if (skill && skill->AppliesTo(*unitType_)) sum += skill->GetBonus(index);
  }
  return sum;
}

int SkillBonuses::Against(SkillBonus bonus, int targetClass) const {
  if (targetClass != kGroundClass && targetClass != kAirClass) return 0;
  return Sum(AgainstClass(bonus, targetClass));
}

int SumForceSkillBonus(const stUnit& unit, int index) { return SkillBonuses(unit).Sum(index); }

bool HasForceSkillFlag(const stUnit& unit, SkillFlag flag) {
  if (!unit.IsSide(kPlayerSide) || unit.forceNo == 0) return false;
  const ForceRecord& force = Tables().GetForce(unit.forceNo);
  if (force.commanderAlive == 0) return false;
  for (const int id : force.GetSkills()) {
    const SkillRecord* skill = Tables().FindSkill(id);
    if (skill && (skill->skillFlags & flag) && skill->AppliesTo(unit.GetWeapon())) return true;
  }
  return false;
}

int MinRangeBonusFor(const stUnit& unit, int targetClass) {
  return SkillBonuses(unit).Against(kBonusRangeMin, targetClass);
}

int MaxRangeBonusFor(const stUnit& unit, int targetClass) {
  return SkillBonuses(unit).Against(kBonusRangeMax, targetClass);
}

}  // namespace hextale
