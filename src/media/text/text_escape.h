#pragma once

#include <cstdint>

#include "base/color.h"

namespace hextale {

enum class TextEscapeCode {
  kIgnore,
  kFamilyName,
  kGivenName,
  kNewLine,
  kFlowerName,
  kRuby,
  kReplaceText,
  kIcon,
  kColor,
};

struct TextEscape {
  TextEscapeCode code = TextEscapeCode::kIgnore;
  int number = 0;  ///< Of the replacement text or the icon.
  Pixel color = 0;
};

/// What a '#' means with this two-byte character after it.
TextEscape DecodeEscape(uint16_t character);

}  // namespace hextale
