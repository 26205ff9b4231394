#include "game/data/force_skills.h"

#include "game/data/game_tables.h"

namespace hextale {
namespace {

int SumBonus(int forceNumber, const stWeapon& unitType, int index) {
  if (forceNumber <= 0) return 0;
  const ForceRecord& force = Tables().GetForce(forceNumber);
  if (force.commanderAlive != 1) return 0;
  int sum = 0;
  for (const int id : force.GetSkills()) {
    const SkillRecord* skill = Tables().FindSkill(id);
    if (skill && skill->AppliesTo(unitType)) sum += skill->GetBonus(index);
  }
  return sum;
}

int RangeBonus(const stUnit& unit, SkillBonus bonus, int targetClass) {
  if (targetClass != kGroundClass && targetClass != kAirClass) return 0;
  return SumForceSkillBonus(unit, AgainstClass(bonus, targetClass));
}

}  // namespace

int SumForceSkillBonus(const stUnit& unit, int index) {
  return unit.IsSide(kPlayerSide) ? SumBonus(unit.forceNo, unit.GetWeapon(), index) : 0;
}

int SumRosterSkillBonus(const stCharactorBase& pilot, int index) {
  return SumBonus(pilot.force, pilot.GetWeaponRecord(), index);
}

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
  return RangeBonus(unit, kBonusRangeMin, targetClass);
}

int MaxRangeBonusFor(const stUnit& unit, int targetClass) {
  return RangeBonus(unit, kBonusRangeMax, targetClass);
}

}  // namespace hextale
