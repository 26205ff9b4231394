// Plays the sample with some of its files missing or cut.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hextale {

/// A swollen file is all zeros, and as large as any file could be read whole before.
enum class Damage { kMissing, kCutInHalf, kCutToNothing, kSwollen };

/// Patterns of file names: "*" for the whole folder, one like "dwq/bg/*.dwq" for each kind of file,
/// the name of each settings file, list and table, since every one is a kind of its own, and the
/// files that playing writes: "sav/*.sav" (the system file and two slots) and "sysdat.hld".
std::vector<std::string> ListFileKinds();

struct DamageReport {
  int files = 0;  ///< How many were damaged.
  int frames = 0;
  std::vector<std::string> boxes;
};

/// Goes through the story's start, every screen and a battle, as far as the game lets it. A fault
/// shows as a crash, a sanitizer's report or an abort after a hang.
DamageReport PlayDamagedSample(const std::string& pattern, Damage damage);

}  // namespace hextale
