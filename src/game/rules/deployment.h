// Who takes part in a battle, and where each unit starts.
#pragma once

#include "game/data/unit_records.h"

namespace hextale {

/// Empties the battle table and puts the player's active forces into it, all off the map.
void BuildForceUnits();
/// Adds the allies that the map brings, as the allied camp. They join the roster for this battle.
void PlaceMapAllies();
/// Empties the battle table, so that the map's allies fight alone.
void BuildAlliesOnly();
/// Adds the map's enemies as the enemy camp, in place of all earlier enemies. Units that are still
/// off the map give up their entries.
void PlaceMapEnemies();

/// Spreads the force's units that are off the map around a deployment point. Those for which there
/// is no room stay off the map.
void PlaceForce(Cell point, int force);
/// Takes the force's units off the map again.
void RemoveForce(int force);

bool IsDeploymentPoint(Cell cell);

/// Whether the cell is on the map, free, and passable for the unit type.
bool CanPlaceUnitAt(Cell cell, const stWeapon& weapon);

/// Whether a newcomer to the battle may take over this entry of the battle table.
bool IsSpareBattleEntry(const stUnit& unit);

}  // namespace hextale
