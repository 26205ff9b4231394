// Game text is CP932 bytes in a std::string, since limits and layout count bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hextale {

/// Game text for a literal of our UTF-8 sources. What CP932 lacks becomes '?'.
std::string Cp932(std::string_view utf8);

/// Game text for the outside world. Broken characters become '?'.
std::string Utf8(std::string_view cp932);

/// Whether the byte opens a two-byte character.
constexpr bool IsLeadByte(char c) {
  const auto byte = static_cast<uint8_t>(c);
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

/// The bytes of the text's first character: 0 for no text, 1 for a lead byte that ends it.
constexpr size_t CharacterLength(std::string_view text) {
  return text.empty() ? 0 : text.size() > 1 && IsLeadByte(text[0]) ? 2 : 1;
}

/// As many whole characters from the start of the text as fit into `maxBytes`.
std::string_view CutText(std::string_view text, size_t maxBytes);

/// Compares without regard to the case of ASCII letters; trail bytes are not letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Reads blanks, a sign and digits, wrapping at 32 bits; anything else gives 0.
int32_t ParseInt(std::string_view text);

/// A zero-padded text field of a stored record. What is read from it may lack the terminator.
template <size_t N>
struct FixedText {
  char bytes[N] = {};

  std::string_view View() const {
    const std::string_view all(bytes, N);
    return all.substr(0, all.find('\0'));
  }

  bool IsTerminated() const { return View().size() < N; }

  /// Stores as many characters as leave room for a terminator.
  void Set(std::string_view text) {
    FixedText stored;
    CutText(text, N - 1).copy(stored.bytes, N - 1);
    *this = stored;
  }

  friend bool operator==(const FixedText&, const FixedText&) = default;
};

}  // namespace hextale
