#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"

namespace hextale {

/// A record of a pack's index. A sound ends where the next begins, so the last record only marks
/// the end of the data.
struct SoundPackEntry {
  FixedText<8> name;
  uint32_t offset;
};
static_assert(sizeof(SoundPackEntry) == 12);

/// The voice packs under `cdvaw`: an index and a data file for all names that begin with the same
/// two bytes. An index is read once.
class SoundPacks {
 public:
  /// The vaw file of that name, in any letter case.
  std::optional<Bytes> Read(std::string_view name);

 private:
  struct Index {
    std::string prefix;
    std::vector<SoundPackEntry> entries;
  };

  const Index* LoadPackIndex(std::string_view prefix);

  std::vector<Index> indexes_;
};

}  // namespace hextale
