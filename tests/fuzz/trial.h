#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "fuzz/targets.h"

namespace hextale {

/// Feeds inputs to a target. An input's first byte chooses one of the target's files, and the rest
/// takes that file's place for one run.
class Trial {
 public:
  explicit Trial(const FuzzTarget& target);

  /// An input for each sound file.
  const std::vector<Bytes>& GetSeeds() const { return seeds_; }

  /// Whether the file was accepted.
  bool Run(ByteView input);

 private:
  const FuzzTarget& target_;
  Workbench bench_;
  FileNames files_;
  std::vector<Bytes> seeds_;
};

/// Puts awkward values into some fields of an input, the same for the same `seed`. Nothing moves,
/// so the rest of a file with a fixed layout still gets past its reader.
void DamageFields(std::span<uint8_t> input, uint32_t seed);

}  // namespace hextale
