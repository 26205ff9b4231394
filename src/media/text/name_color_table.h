#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace hextale {

/// The colours in which speakers' names are printed. Whoever is not listed is white.
class CNameColorTable {
 public:
  /// Replaces the table by a list of name, red, green, blue. False when that leaves it empty.
  bool Load(std::string_view path);

  /// The first item with exactly this name, or -1.
  int FindName(std::string_view name) const;
  Pixel GetColor(int index) const;
  Pixel GetColorByName(std::string_view name) const { return GetColor(FindName(name)); }

 private:
  struct Item {
    std::string name;
    Pixel color;
  };

  std::vector<Item> items_;
};

}  // namespace hextale
