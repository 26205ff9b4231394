// What scripts and mission rewards do to the campaign. An argument out of range makes each of these
// do nothing, except that levels are clamped. Indexes count from 0.
#pragma once

namespace hextale {

/// Adds a unit of a character type to the roster, if there is room.
void AddPlayerUnit(int type, int level);

// These change every unit of the character type in the roster.
void SetPlayerUnitWeapon(int type, int weapon);
void SetPlayerUnitLevel(int type, int level);
/// Keeps the progress towards the next level.
void AddPlayerUnitLevel(int type, int delta);

/// Lets the headquarters build a character type, unless it can already.
void EnterUnitStock(int type, int mark);

/// `developed` is 0 for discovered and 1 for developed.
void SetSkillState(int skillIndex, int developed);

/// Subtracts when `add` is 0.
void AddStrategyPoints(int add, int amount);

void ShowAreaLocation(int stageIndex, int locationIndex);
void HideAreaLocation(int stageIndex, int locationIndex);

/// Puts a skill, which is thereby discovered, into the force's first empty usable slot.
void AddForceSkill(int forceIndex, int skillIndex);

/// Adds a unit to the roster and to the force, if both have room.
void AddForceUnit(int forceIndex, int type, int level);

}  // namespace hextale
