#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "core/script/script_variables.h"
#include "settings/var_name_map.h"

namespace hextale {

/// The script variables, and the numbers of those that mean something to the engine.
struct VariableState {
  std::array<int32_t, kAllVariables.count> values{};
  CVarNameMap names;
  /// The named system variables, which are computed whenever a script reads them.
  std::unordered_map<int, std::function<int32_t()>> computed;

  // Ordinary variables; -1 when the game has none of that name.
  int date = -1;
  int year = -1;
  int listenBgmMode = -1;
  int listenBgmNumber = -1;
};

}  // namespace hextale
