/*
 * Edits the army in the global tables: roster, stock, force slots and placements. A slot holds its
 * unit's roster index plus 1 and the unit holds its force's index plus 1, with 0 for none at both
 * ends, so AssignUnit and ReleaseUnit change the two together. An entry whose weapon is 0 counts
 * as empty, both for the counts and for a purchase.
 */
#include "game/rules/army.h"

#include <algorithm>

#include "game/data/game_tables.h"

namespace hextale {
namespace {

std::span<ForceRecord> PlayerForces() {
  return std::span(Tables().forces).first(kPlayerForceCount);
}

bool IsInUse(const stCharactorBase& entry) { return entry.weapon != 0; }

}  // namespace

int FindActiveForce(int force, int direction) {
  // The last step comes back to `force` itself.
  for (int steps = 1; steps <= kPlayerForceCount; ++steps) {
    const int candidate = Wrap(force + steps * direction, kPlayerForceCount);
    if (Tables().forces[candidate].active == 1) return candidate;
  }
  return force;
}

int CountRosterUnits() { return std::ranges::count_if(Tables().playerUnits, IsInUse); }

int CountStockEntries() { return std::ranges::count_if(Tables().unitStock, IsInUse); }

stCharactorBase* FindSlotUnit(const ForceRecord& force, int slot) {
  const int reference = force.units[slot];
  return reference > 0 ? &Tables().playerUnits[reference - 1] : nullptr;
}

void AssignUnit(int force, int slot, int rosterIndex) {
  // Has to come first: once the slot is overwritten, its former unit can no longer be found to
  // clear its force.
  ReleaseUnit(force, slot);
  Tables().forces[force].units[slot] = rosterIndex + 1;
  Tables().playerUnits[rosterIndex].force = force + 1;
}

void ReleaseUnit(int force, int slot) {
  ForceRecord& record = Tables().forces[force];
  if (stCharactorBase* unit = FindSlotUnit(record, slot)) unit->force = 0;
  record.units[slot] = 0;
}

bool CanEquipSkill(const ForceRecord& force, int slot, const SkillRecord& skill) {
  int pointsLeft = force.skillPoints - force.SumSkillCost();
  // The sum includes the skill to be replaced, so its cost is given back: of 10 points with 8
  // spent, 3 of them in this slot, 5 are left.
  if (const SkillRecord* replaced = Tables().FindSkill(force.skills[slot])) {
    pointsLeft += replaced->cost;
  }
  return skill.cost <= pointsLeft && force.CanTakeSkill(skill);
}

bool CanAfford(const stCharactorBase& offer) {
  return IsInUse(offer) && Tables().system.points >= offer.GetWeaponRecord().price;
}

bool KeepsExperience(const stCharactorBase& unit, const stCharactorBase& offer) {
  return unit.GetWeaponRecord().kind == offer.GetWeaponRecord().kind;
}

void BuyUnit(stCharactorBase& unit, const stCharactorBase& offer) {
  if (IsInUse(unit)) {
    // Compared before the weapon changes, since afterwards both would be of the same kind.
    if (!KeepsExperience(unit, offer)) unit.StartAtLevel(offer.level);
    unit.weapon = offer.weapon;
  } else {
    unit = offer;
    unit.StartAtLevel(offer.level);
    // The copy belongs to no force yet, and sortie 0 keeps it from being cleared by
    // DismissMapAllies.
    unit.force = 0;
    unit.sortie = 0;
  }
  Tables().system.SubtractPoints(offer.GetWeaponRecord().price);
}

int CountPlacedForces() {
  return std::ranges::count(PlayerForces(), ForcePlacement::kPlaced, &ForceRecord::placement);
}

void ResetPlacements() {
  for (ForceRecord& force : PlayerForces()) force.placement = ForcePlacement::kNotPlaced;
}

int MusterForces() {
  int available = 0;
  for (ForceRecord& force : PlayerForces()) {
    // Written for inactive forces too, which clears a flag left from before.
    force.commanderAlive = force.active == 1 && force.CountUnits() > 0;
    available += force.commanderAlive;
  }
  return available;
}

void DismissMapAllies() {
  for (stCharactorBase& unit : Tables().playerUnits) {
    if (unit.sortie != 0) unit = {};
  }
}

}  // namespace hextale
