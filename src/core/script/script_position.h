#pragma once

#include <array>
#include <cstdint>

namespace hextale {

/// The subroutines that a script is in. Saves hold it as it is.
struct ScriptCallStack {
  static constexpr int kMaxDepth = 253;

  int32_t depth = 0;
  std::array<int32_t, 255> returnPositions{};  ///< Entry d is where depth d returns to.

  friend bool operator==(const ScriptCallStack&, const ScriptCallStack&) = default;
};
static_assert(sizeof(ScriptCallStack) == 1024);

/// Where a script stands.
struct ScriptPosition {
  int32_t pc = 0;
  ScriptCallStack calls;

  friend bool operator==(const ScriptPosition&, const ScriptPosition&) = default;
};

}  // namespace hextale
