#pragma once

#include <string_view>

#include "settings/string_table.h"

namespace hextale {

/// The names of the script variables: a variable's number is the cell of its name.
class CVarNameMap {
 public:
  /// Reads `spt\var.fxf`.
  void Load();

  /// -1, after a box that shows the name, when there is no such variable.
  int FindIndex(std::string_view name) const;

 private:
  CStringTable names_;
};

}  // namespace hextale
