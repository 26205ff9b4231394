#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/color.h"
#include "base/geometry.h"

namespace hextale {

/// Builds a list or settings file from UTF-8 cells, which hold no blank and no comma.
class ListBuilder {
 public:
  /// For lists in which a text may come more than once.
  void Append(std::string_view text) { cells_.emplace_back(text); }
  /// The index of the cell with this text, which is appended if it is new.
  int AddCell(std::string_view text);
  /// The number of the pair that begins with `name`, which is appended if it is new.
  int AddPair(std::string_view name, std::string_view value);

  /// Adds a setting or replaces its value.
  ListBuilder& Set(std::string_view key, std::string_view value);
  ListBuilder& Set(std::string_view key, int value);
  // One key per field, with the field's letter in place of the '*', as CSettingsView reads them.
  ListBuilder& Set(std::string_view keys, Point value);
  ListBuilder& Set(std::string_view keys, Size value);
  ListBuilder& Set(std::string_view keys, Rgb value);

  /// The file: CP932, a pair to a line.
  Bytes Build(bool invert = false) const;

 private:
  ListBuilder& SetField(std::string_view keys, char letter, int value);

  std::vector<std::string> cells_;
};

}  // namespace hextale
