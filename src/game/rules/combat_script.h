#pragma once

#include "game/data/campaign_records.h"

namespace hextale {

/// Rolls a whole exchange of blows and tells how it goes, changing neither unit: that is left to
/// the playback. The script always holds an end mark; attacks that might not fit are not made.
CombatScript BuildCombatScript(const stUnit& attacker, const stUnit& target);

}  // namespace hextale
