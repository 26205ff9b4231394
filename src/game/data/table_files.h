// Fills the tables from the data files. A table keeps what it had beyond the end of a short or
// missing file, and a record that is not sound is emptied; both only get a debug line.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace hextale {

/// Fills as much of `buffer` as the file has; true when that is all of it.
bool ReadWholeFile(std::string_view name, std::span<uint8_t> buffer);

/// Terrain, categories, characters, unit types, missions, development costs and layouts.
void LoadFixedTables();

/// Clears the campaign and the battle, and reads the skills, forces and areas afresh.
void ResetCampaignTables();

/// Reads a battle's map and events, and notes its numbers in the system record.
void LoadBattleTables(int stage, int map);

}  // namespace hextale
