#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"

namespace hextale {

/// Builds `spt\scene.dat`, the scenes that the gallery can replay.
class SceneTableBuilder {
 public:
  /// Appends a scene to a group, counted from 0, and gives its number there. The labels are those
  /// of ScriptBuilder::Scene, negated for a part that need not have been played.
  int Add(int group, int script, const std::vector<int32_t>& labels, bool marked = false);

  Bytes Build() const;

 private:
  struct Group {
    int32_t sceneCount = 0;
    std::vector<int32_t> records;
  };

  std::vector<Group> groups_;
};

}  // namespace hextale
