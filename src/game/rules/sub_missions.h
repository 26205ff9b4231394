#pragma once

#include "game/data/campaign_records.h"

namespace hextale {

/// The slot of the current area's first open mission of that kind which is achieved now, or -1. A
/// mission whose deadline rules it out also hides those after it.
int CheckSubMissions(MissionCondition kind);

}  // namespace hextale
