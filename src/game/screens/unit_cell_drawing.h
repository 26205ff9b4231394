// The contents of a cell of a unit list, without its frame.
#pragma once

#include "game/data/unit_records.h"

namespace hextale {

class CTacticsGame;

void DrawBattleUnitCell(CTacticsGame& game, Point at, const stUnit& unit);

// These draw nothing for a free entry.
void DrawRosterCell(CTacticsGame& game, Point at, const stCharactorBase& entry);
/// With the price in place of the level and the HP.
void DrawStockCell(CTacticsGame& game, Point at, const stCharactorBase& entry);

}  // namespace hextale
