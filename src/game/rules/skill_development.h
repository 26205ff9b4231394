// Raising the development tracks, and the skills that this brings. Skills go by their ids.
#pragma once

#include <optional>
#include <vector>

#include "game/data/campaign_records.h"

namespace hextale {

/// The price of the track's next level; none at the highest.
std::optional<int> GetNextLevelCost(int track);
bool CanRaiseTrack(int track);
/// Pays for the next level, if CanRaiseTrack.
bool RaiseTrack(int track);

/// Whether it is undeveloped, has requirements, and meets them all.
bool IsSkillDevelopable(const SkillRecord& skill);
/// Develops the first developable skill whose id is above `afterId`. Gives its id, or 0.
int DevelopNextSkill(int afterId);

/// The developed skills by their `listOrder`. Of two skills in one place the later one has it.
std::vector<int> BuildDevelopedSkillList();

}  // namespace hextale
