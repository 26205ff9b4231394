// Whether a record that has just been read can be trusted: every field that serves as an index, a
// size or a shift is in range. Fields that are only compared or shown may hold anything.
#pragma once

#include <algorithm>
#include <array>

#include "game/data/game_tables.h"

namespace hextale {

bool IsSound(const stCharactorBase& pilot);
bool IsSound(const stWeapon& weapon);
bool IsSound(const stUnit& unit);
bool IsSound(const stMapCategory& category);
bool IsSound(const stMapInfo& info);
bool IsSound(const stMapObject& object);
bool IsSound(const stMapLocation& location);
bool IsSound(const stMapChip& chip);
/// The unit that an entry places has to stand on `map`.
bool IsSound(const stMapEnemy& entry, const stMapData& map);
bool IsSound(const stMapData& map);
bool IsSound(const BattleEventRecord& event);
bool IsSound(const SkillRecord& skill);
bool IsSound(const ForceRecord& force);
bool IsSound(const MissionRecord& mission);
bool IsSound(const AreaBaseRecord& area);
bool IsSound(const stSystem& system);

bool AreDevLevelsSound(const std::array<uint8_t, kDevTrackCount>& levels);

template <typename Row, size_t N>
bool IsSound(const std::array<Row, N>& table) {
  return std::ranges::all_of(table, [](const Row& row) { return IsSound(row); });
}

}  // namespace hextale
