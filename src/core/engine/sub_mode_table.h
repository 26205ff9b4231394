#pragma once

#include <array>
#include <cstdint>

#include "core/engine/mode_number.h"

namespace hextale {

enum SubModeFlag : int {
  kSubModeCalc = 0x02,
  kSubModePrint = 0x04,
  kSubModeCalcDuringFade = 0x20,
  kSubModePrintDuringFade = 0x40,
};

/// A mode that runs beside another, packed as saves store it.
struct SubModeEntry {
  static SubModeEntry Make(int mode, int flags) { return {mode << 8 | (flags & 0xFF)}; }

  bool IsEmpty() const { return bits == 0; }
  int GetMode() const { return bits >> 8; }
  int GetFlags() const { return bits & 0xFF; }

  int32_t bits = 0;
};

/// For each mode, its sub modes in the order in which they run. A number that is no mode has none.
class SubModeTable {
 public:
  static constexpr int kMaxSubModes = 32;
  static constexpr int kAll = -1;
  using Row = std::array<SubModeEntry, kMaxSubModes>;

  const Row& GetSubModes(int mode) const;

  /// The sub mode's position, or -1.
  int FindSubMode(int mode, int subMode) const;

  /// Inserts at `position`, or at the first empty one for -1. Refuses a repeat and a full row.
  bool AddSubMode(int mode, int subMode, int flags, int position = -1);
  bool RemoveSubMode(int mode, int subMode);
  void ClearSubModes(int mode);

  /// One flag bit, or the whole byte for kAll; -1 when the mode has no such sub mode.
  int GetSubModeFlags(int mode, int subMode, int bit = kAll) const;
  /// Sets one flag bit or the whole byte, of one sub mode or of all.
  void SetSubModeFlags(int mode, int value, int subMode = kAll, int bit = kAll);

  /// Whether every entry names a mode, which those of a damaged save need not.
  bool IsSound() const;

 private:
  std::array<Row, kModeCount> rows_;
};
static_assert(sizeof(SubModeTable) == 12800, "saves store the table as it is");

}  // namespace hextale
