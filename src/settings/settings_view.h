#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/geometry.h"

namespace hextale {

class CStringTable;

/// Keys and values of a settings list. Every reader takes the default that a missing key leaves;
/// keys match in any letter case. Copies are cheap and share the list.
class CSettingsView {
 public:
  /// Without a list: every key is missing.
  CSettingsView() = default;

  /// The list `init\NAME.xtx`. A missing file is reported in a box and has no keys.
  static CSettingsView Load(std::string_view name);
  /// A list given as text.
  static CSettingsView Parse(std::string_view text);

  std::optional<int> FindInt(std::string_view key) const;
  std::optional<std::string> FindString(std::string_view key) const;

  int GetInt(std::string_view key, int fallback = 0) const;
  /// For values that become a size, count or divisor: the result is clamped to low .. high.
  int GetInt(std::string_view key, int fallback, int low, int high) const;
  bool GetFlag(std::string_view key, bool fallback = false) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  // These read one key per field, putting the field's letter in place of the '*' in `keys`.
  Point GetPoint(std::string_view keys, Point fallback = {}) const;  ///< X and Y.
  Size GetSize(std::string_view keys, Size fallback = {}) const;     ///< X and Y.
  Rgb GetRgb(std::string_view keys, Rgb fallback = {}) const;        ///< R, G and B.

 private:
  int GetField(std::string_view keys, char letter, int fallback) const;

  std::shared_ptr<const CStringTable> table_;
};

}  // namespace hextale
