// The file that takes what the player has achieved from one play-through to the next.
#pragma once

#include "game/data/game_tables.h"

namespace hextale {

struct CarryOverData {
  int32_t points = 0;
  std::array<uint8_t, kDevTrackCount> devLevel{};
  std::array<uint8_t, kMysteryPartCount> mysteryParts{};
  std::array<uint8_t, kUnlockCount> unlocks{};
  std::array<uint8_t, 16> zero{};
  AreaTable areas{};
  SkillTable skills{};
  UnitTable unitStock{};
};
static_assert(sizeof(CarryOverData) == 69360 && offsetof(CarryOverData, areas) == 48 &&
              offsetof(CarryOverData, skills) == 16368 &&
              offsetof(CarryOverData, unitStock) == 61168);

/// Writes the file with the current areas, skills and stock, and no other progress.
bool CreateSysDat();

// A record of the file that is not sound is left out, with a debug line; the rest still counts.

/// Lays the file's progress over the tables; false, with nothing changed, when it is missing or
/// short.
bool LoadSysDat();

/// Adds the current progress to the file. One that is missing or short is begun afresh; one that
/// exists but cannot be read is left alone.
bool MergeSysDat();

/// Readies the freshly reset tables for a new campaign: after an ending they get the progress
/// carried over, and before one the file is created if there is none.
void BeginCampaign(bool afterEnding);

}  // namespace hextale
