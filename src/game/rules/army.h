// What the player does with the army between battles. Forces, slots and entries count from 0.
#pragma once

#include "game/data/campaign_records.h"

namespace hextale {

/// The next active force in that direction (1 or -1), wrapping around; `force` if there is none.
int FindActiveForce(int force, int direction);

int CountRosterUnits();
int CountStockEntries();

/// The roster entry in one of the force's slots, or null.
stCharactorBase* FindSlotUnit(const ForceRecord& force, int slot);
/// Puts a unit that is in no force into the slot, and releases whoever was there.
void AssignUnit(int force, int slot, int rosterIndex);
void ReleaseUnit(int force, int slot);

/// Whether the skill fits the force's skill points in place of what the slot holds, and the force
/// has none of its group yet, not even in that slot.
bool CanEquipSkill(const ForceRecord& force, int slot, const SkillRecord& skill);

/// False for an empty stock entry.
bool CanAfford(const stCharactorBase& offer);
/// Whether the unit would keep its level and experience with the offer's unit type.
bool KeepsExperience(const stCharactorBase& unit, const stCharactorBase& offer);
/// Pays for a stock entry. An empty roster entry becomes a copy of it; a unit gets its unit type.
void BuyUnit(stCharactorBase& unit, const stCharactorBase& offer);

int CountPlacedForces();
void ResetPlacements();
/// Brings to life the commanders of the active forces that have units, and only those. Gives how
/// many they are.
int MusterForces();
/// Takes the units that last for only one battle out of the roster.
void DismissMapAllies();

}  // namespace hextale
