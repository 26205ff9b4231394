/*
 * Builds the figures for a status panel in two steps: DescribeFresh fills a sheet for an unhurt,
 * fully supplied unit, and DescribeUnit then overwrites what the battle has changed. A roster
 * entry has no battle state and stops after the first step. The sheet refers to the pilot, weapon
 * and commander records instead of copying them, so it must not outlive them.
 */
#include "game/rules/unit_sheet.h"

#include "game/data/force_skills.h"
#include "game/data/game_tables.h"
#include "game/rules/combat_rules.h"

namespace hextale {
namespace {

// Has to agree with the halving of the damage in DescribeUnit, since the panel is given both
// figures.
constexpr int kWeakenedCondition = 50;

/// The entry is used against units of its own number's class.
std::optional<AttackFigures> DescribeAttack(const stWeapon& weapon, int entry,
                                            const SkillBonuses& skills) {
  const stOffence& attack = weapon.attack[entry];
  // Tested before the bonuses are added, so a skill that grants extra attacks cannot give an
  // attack to a weapon that has none for this class.
  if (attack.attackCount == 0) return std::nullopt;
  const auto bonus = [&](SkillBonus which) { return skills.Against(which, entry); };
  return AttackFigures{.ammo = attack.ammo,
                       .maxAmmo = attack.ammo,
                       .rangeMin = attack.rangeMin + bonus(kBonusRangeMin),
                       .rangeMax = attack.rangeMax + bonus(kBonusRangeMax),
                       .damage = GetDamageRange(attack, skills, entry).Mean(),
                       .hit = attack.hit + bonus(kBonusHit),
                       .attackCount = attack.attackCount + bonus(kBonusAttackCount)};
}

/// A player's unit that is unhurt and fully supplied.
UnitSheet DescribeFresh(const stCharactorBase& pilot, const stWeapon& weapon,
                        const SkillBonuses& skills) {
  // The maximum already holds the skill bonus, and DescribeUnit leaves it alone, replacing just
  // the current HP.
  const int maxHp = weapon.maxHp + skills.Sum(kBonusMaxHp);
  return {
      .pilot = pilot,
      .weapon = weapon,
      .commander = pilot.force > 0 ? &Tables().GetForce(pilot.force).GetCommanderRecord() : nullptr,
      .hp = maxHp,
      .maxHp = maxHp,
      .move = weapon.move + skills.Sum(kBonusMove),
      .attacks = {DescribeAttack(weapon, kGroundClass, skills),
                  DescribeAttack(weapon, kAirClass, skills)}};
}

// Replaces the general mean and hit rate by those for this pair of units; ammunition, range and
// attack count stay.
void Aim(AttackFigures& attack, const stUnit& unit, const stUnit& target) {
  attack.damage = CalcForecastDamage(unit, target);
  attack.hit = CalcHitRate(unit, target);
}

}  // namespace

UnitSheet DescribeUnit(const stUnit& unit, const stUnit* target) {
  UnitSheet sheet = DescribeFresh(unit.GetCharacter(), unit.GetWeapon(), SkillBonuses(unit));
  sheet.isEnemy = !unit.IsSide(kPlayerSide);
  // An enemy's own force number serves just to tell whether it has a commander at all; the record
  // shown is that of the enemy camp's force.
  if (sheet.isEnemy && sheet.commander) {
    sheet.commander = &Tables().GetForce(kEnemyCampForce).GetCommanderRecord();
  }
  sheet.hp = unit.hp;
  sheet.move = unit.movePoints;
  const bool isWeakened = unit.status == UnitStatus::kWeakened;
  if (isWeakened) sheet.condition = kWeakenedCondition;

  // These constants index both the unit's ammunition and the sheet's attacks, which DescribeFresh
  // fills in the order ground, air.
  for (const int entry : {kGroundClass, kAirClass}) {
    std::optional<AttackFigures>& attack = sheet.attacks[entry];
    if (!attack) continue;
    attack->ammo = unit.ammo[entry];
    // Must come before Aim, which overwrites the value; halving afterwards would count the status
    // twice. Without a target, a mean of 25 becomes 12.
    if (isWeakened) attack->damage /= 2;
    // The forecast against a target allows for the status by itself.
    if (target && target->GetWeapon().air == entry) Aim(*attack, unit, *target);
  }
  return sheet;
}

UnitSheet DescribeRosterEntry(const stCharactorBase& entry) {
  return DescribeFresh(entry, entry.GetWeaponRecord(), SkillBonuses(entry));
}

}  // namespace hextale
