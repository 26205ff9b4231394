// Kills the program while it writes the player's progress.
#pragma once

#include <cstdint>
#include <string>

namespace hextale {

struct KillReport {
  std::string failure;  ///< Empty when all went well.
  int kills = 0;
  int killsWithinAWrite = 0;  ///< Those that left a temporary file behind.
};

/// After each kill the slots, the system file and the carry-over file must be, byte for byte, as an
/// undisturbed run has them just before or just after the write that was under way.
KillReport KillWhileSaving(int kills, uint32_t seed);

}  // namespace hextale
