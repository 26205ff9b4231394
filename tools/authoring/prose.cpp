/*
 * Prepares text for the printer: WrapProse breaks it into lines, measuring words with the real
 * TextLayout, and ToFullWidth swaps ASCII for two-byte characters.
 */
#include "authoring/prose.h"

#include <algorithm>

#include "base/text.h"
#include "media/text/full_width.h"
#include "media/text/text_layout.h"
#include "media/text/text_substitutions.h"

namespace hextale {
namespace {

/// Enough for the longest name that the player can have.
constexpr int kNameCells = 7;

int CountCells(std::string_view utf8) {
  TextSubstitutions substitutions;
  // Two bytes make one cell. Both names take their greatest length, so a line still fits whatever
  // the player is called.
  substitutions.familyName.Set(std::string(2 * kNameCells, 'x'));
  substitutions.givenName = substitutions.familyName;
  const std::string text = Cp932(utf8);
  return static_cast<int>(TextLayout(text, 0, substitutions).TakeLine().size());
}

/// The printer shows '"' as a closing mark.
std::string WithOpeningQuote(std::string_view word) {
  return word.starts_with('"') ? "“" + std::string(word.substr(1)) : std::string(word);
}

}  // namespace

std::string WrapProse(std::string_view text, int columns) {
  std::string wrapped;
  int lineCells = 0;
  char separator = 0;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find_first_of(" \n", start), text.size());
    const std::string word = WithOpeningQuote(text.substr(start, end - start));
    const int cells = CountCells(word);
    // With 10 columns, "Hello big world" breaks after "Hello big": 9 + 1 + 5 is too much. A word
    // wider than a line is not split.
    if (separator == ' ' && lineCells + 1 + cells <= columns) {
      wrapped += ' ';
      ++lineCells;
    } else if (separator != 0) {
      wrapped += "\r\n";
      lineCells = 0;
    }
    wrapped += word;
    lineCells += cells;
    separator = end < text.size() ? text[end] : '\0';
    start = end + 1;
  }
  return wrapped;
}

std::string ToFullWidth(std::string_view text) {
  std::string result;
  for (const char byte : text) {
    // '#' stays as it is because it begins an escape, and bytes outside ASCII pass through
    // unchanged.
    const bool hasFullWidthForm = byte >= ' ' && byte <= '~' && byte != '#';
    result += hasFullWidthForm ? Utf8(BytesOfCode(FullWidthCode(byte))) : std::string(1, byte);
  }
  return result;
}

}  // namespace hextale
