#pragma once

#include <array>
#include <string>

#include "base/text.h"

namespace hextale {

/// What the printers put in place of '#' escapes and of certain characters. The texts consist of
/// two-byte characters.
struct TextSubstitutions {
  TextSubstitutions();

  FixedText<16> familyName;                  ///< #姓
  FixedText<16> givenName;                   ///< #名
  std::string flowerName;                    ///< #花
  std::array<std::string, 10> replacements;  ///< #０ to #９
  bool ellipsisAsIcon = true;                ///< The setting santenUseFlag.
  bool dashAsIcons = true;                   ///< The setting dashUseFlag.
};

}  // namespace hextale
