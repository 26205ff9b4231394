#include "game/rules/unit_sheet.h"

#include <functional>

#include "game/data/force_skills.h"
#include "game/data/game_tables.h"
#include "game/rules/combat_rules.h"

namespace hextale {
namespace {

constexpr int kWeakenedCondition = 50;

/// Sums one of the skill bonuses of whoever is being described.
using BonusSource = std::function<int(int index)>;

std::optional<AttackFigures> DescribeAttack(const stWeapon& weapon, int entry,
                                            const BonusSource& sumBonus) {
  const stOffence& attack = weapon.attack[entry];
  if (attack.attackCount == 0) return std::nullopt;
  const auto bonus = [&](SkillBonus which) { return sumBonus(AgainstClass(which, entry)); };
  const int least = attack.damageMin + bonus(kBonusDamageMin);
  const int most = attack.damageMax + bonus(kBonusDamageMax);
  return AttackFigures{.ammo = attack.ammo,
                       .maxAmmo = attack.ammo,
                       .rangeMin = attack.rangeMin + bonus(kBonusRangeMin),
                       .rangeMax = attack.rangeMax + bonus(kBonusRangeMax),
                       .damage = least + (most - least) / 2,
                       .hit = attack.hit + bonus(kBonusHit),
                       .attackCount = attack.attackCount + bonus(kBonusAttackCount)};
}

/// A player's unit that is unhurt and fully supplied.
UnitSheet DescribeFresh(const stCharactorBase& pilot, const stWeapon& weapon,
                        const BonusSource& sumBonus) {
  const int maxHp = weapon.maxHp + sumBonus(kBonusMaxHp);
  return {
      .pilot = pilot,
      .weapon = weapon,
      .commander = pilot.force > 0 ? &Tables().GetForce(pilot.force).GetCommanderRecord() : nullptr,
      .hp = maxHp,
      .maxHp = maxHp,
      .move = weapon.move + sumBonus(kBonusMove),
      .attacks = {DescribeAttack(weapon, kGroundClass, sumBonus),
                  DescribeAttack(weapon, kAirClass, sumBonus)}};
}

void Aim(AttackFigures& attack, const stUnit& unit, const stUnit& target) {
  const auto bonus = [&](SkillBonus which) {
    return SumForceSkillBonus(unit, AgainstClass(which, target.GetWeapon().air));
  };
  attack.damage = CalcDamage(unit, target, bonus(kBonusDamageMin), bonus(kBonusDamageMax));
  attack.hit = CalcHitRate(unit, target);
}

}  // namespace

UnitSheet DescribeUnit(const stUnit& unit, const stUnit* target) {
  UnitSheet sheet = DescribeFresh(unit.GetCharacter(), unit.GetWeapon(),
                                  [&](int index) { return SumForceSkillBonus(unit, index); });
  sheet.isEnemy = !unit.IsSide(kPlayerSide);
  if (sheet.isEnemy && sheet.commander) {
    sheet.commander = &Tables().GetForce(kEnemyCampForce).GetCommanderRecord();
  }
  sheet.hp = unit.hp;
  sheet.move = unit.movePoints;
  const bool isWeakened = unit.status == UnitStatus::kWeakened;
  if (isWeakened) sheet.condition = kWeakenedCondition;

  for (const int entry : {kGroundClass, kAirClass}) {
    std::optional<AttackFigures>& attack = sheet.attacks[entry];
    if (!attack) continue;
    attack->ammo = unit.ammo[entry];
    if (isWeakened) attack->damage /= 2;
    // The forecast against a target allows for the status by itself.
    if (target && target->GetWeapon().air == entry) Aim(*attack, unit, *target);
  }
  return sheet;
}

UnitSheet DescribeRosterEntry(const stCharactorBase& entry) {
  return DescribeFresh(entry, entry.GetWeaponRecord(),
                       [&](int index) { return SumRosterSkillBonus(entry, index); });
}

}  // namespace hextale
