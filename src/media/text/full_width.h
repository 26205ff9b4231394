// Two-byte characters as numbers, with the lead byte on top.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hextale {

/// The first two bytes of the text, or 0 when it has fewer.
constexpr uint16_t CodeAt(std::string_view text) {
  return text.size() < 2 ? 0 : static_cast<uint8_t>(text[0]) << 8 | static_cast<uint8_t>(text[1]);
}

inline std::string BytesOfCode(uint16_t code) {
  return {static_cast<char>(code >> 8), static_cast<char>(code)};
}

/// The full-width form of a printable one-byte character; 0 for any other byte.
uint16_t FullWidthCode(char character);

}  // namespace hextale
