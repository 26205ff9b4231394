// The events that bring new units onto the map at the start of a turn.
#pragma once

#include "game/data/map_records.h"

namespace hextale {

/// Whether the event is a reinforcement for this turn and the side whose turn it is.
bool IsReinforcementDue(const BattleEventRecord& event);
int CountDueReinforcements();

/// Places the unit on its cell or within two cells of it. False, with nothing changed, when there
/// is no room for it on the map or in a table.
bool RunReinforcement(const BattleEventRecord& event);
/// Runs the first that is due. That uses up one of its runs, even when it fails.
void RunNextReinforcement();

}  // namespace hextale
