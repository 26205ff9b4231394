// The order in which units are listed, and the automatic sortie that goes by it.
#pragma once

#include <vector>

#include "game/data/unit_records.h"

namespace hextale {

/// Orders the battle's unit table itself by icon, with the free entries last.
void SortBattleUnits();

// The units that have entered the battle, the destroyed ones too, in the order of the table.
std::vector<stUnit*> ListUnitsOfSide(int side);
std::vector<stUnit*> ListUnitsOfOtherSides(int side);

/// The roster's entries up to and including the last one in use.
int GetRosterExtent();

/// The automatic sortie: the player's first units, as many as the map allows, become ready and the
/// others stay off the map.
void MakeReady();

}  // namespace hextale
