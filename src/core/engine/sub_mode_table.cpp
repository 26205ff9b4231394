/*
 * Keeps a fixed row of 32 packed entries for each mode, and edits a row by shifting its tail one
 * place, so the running order of the others is kept. FindSubMode is the common lookup for adding,
 * removing and reading flags. Reads with a number that is no mode get a shared empty row.
 */
#include "core/engine/sub_mode_table.h"

#include <algorithm>

#include "base/arithmetic.h"

namespace hextale {
namespace {

// The shift comes before the `&`. Bits from 8 up become 0x100, which the byte mask turns into 0,
// so they touch no flag; negative ones count as bit 0.
int MaskOfBit(int bit) { return 1 << std::clamp(bit, 0, 8) & 0xFF; }

}  // namespace

const SubModeTable::Row& SubModeTable::GetSubModes(int mode) const {
  static constexpr Row kNone{};
  return InRange(mode, kModeCount) ? rows_[mode] : kNone;
}

int SubModeTable::FindSubMode(int mode, int subMode) const {
  const Row& row = GetSubModes(mode);
  for (int i = 0; i < kMaxSubModes; ++i) {
    // An empty entry reads as mode 0, so without the first test a search for mode 0 would stop at
    // it.
    if (!row[i].IsEmpty() && row[i].GetMode() == subMode) return i;
  }
  return -1;
}

bool SubModeTable::AddSubMode(int mode, int subMode, int flags, int position) {
  if (!InRange(mode, kModeCount) || !InRange(subMode, kModeCount)) return false;
  Row& row = rows_[mode];
  // The last place must be free, or the shift below would push an entry out of the row. It also
  // means that the search for an empty place finds one.
  if (FindSubMode(mode, subMode) != -1 || !row.back().IsEmpty()) return false;
  if (position == -1) position = std::ranges::find_if(row, &SubModeEntry::IsEmpty) - row.begin();
  if (!InRange(position, kMaxSubModes)) return false;
  std::shift_right(row.begin() + position, row.end(), 1);
  row[position] = SubModeEntry::Make(subMode, flags);
  return true;
}

bool SubModeTable::RemoveSubMode(int mode, int subMode) {
  const int position = FindSubMode(mode, subMode);
  if (position == -1) return false;
  Row& row = rows_[mode];
  std::shift_left(row.begin() + position, row.end(), 1);
  // The shift leaves the last place as it was, which in a full row would repeat the final entry.
  row.back() = {};
  return true;
}

void SubModeTable::ClearSubModes(int mode) {
  if (InRange(mode, kModeCount)) rows_[mode] = {};
}

int SubModeTable::GetSubModeFlags(int mode, int subMode, int bit) const {
  const int position = FindSubMode(mode, subMode);
  if (position == -1) return -1;
  const int flags = rows_[mode][position].GetFlags();
  return bit == kAll ? flags : (flags & MaskOfBit(bit)) != 0;
}

void SubModeTable::SetSubModeFlags(int mode, int value, int subMode, int bit) {
  if (!InRange(mode, kModeCount)) return;
  const int mask = bit == kAll ? 0xFF : MaskOfBit(bit);
  const int raised = bit == kAll ? value : value != 0 ? mask : 0;
  for (SubModeEntry& entry : rows_[mode]) {
    if (entry.IsEmpty() || (subMode != kAll && entry.GetMode() != subMode)) continue;
    // Clears the masked bits, then sets the raised ones. Clearing bit 2 has mask 0x04 and turns
    // 0x06 into 0x02.
    entry = SubModeEntry::Make(entry.GetMode(), (entry.GetFlags() & ~mask) | raised);
  }
}

bool SubModeTable::IsSound() const {
  // Empty entries read as mode 0 and pass. Negative bits give a negative mode and fail.
  const auto namesMode = [](SubModeEntry entry) { return InRange(entry.GetMode(), kModeCount); };
  return std::ranges::all_of(rows_,
                             [&](const Row& row) { return std::ranges::all_of(row, namesMode); });
}

}  // namespace hextale
