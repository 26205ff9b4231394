/*
 * Draws gauges and numbers by copying cells of a picture, and breaks text into lines for the
 * printer. The drawing functions keep no state: positions and source cells come from the caller's
 * layout rows. WrapText repeatedly takes a line from the front of the remaining text, and
 * DrawWrappedText prints the joined result.
 */
#include "game/modes/drawing.h"

#include <algorithm>

#include "base/text.h"
#include "media/graphics/picture.h"

namespace hextale {
namespace {

constexpr int kColonCell = 10;
constexpr int kSlashCell = 11;

/// With a terminator.
constexpr size_t kMaxWrappedBytes = 512;
// Two characters, a backslash and an 'n', not a newline.
constexpr std::string_view kLineBreakMarker = "\\n";

/// Takes one line, and the marker that ends it, from the front of the text.
std::string_view TakeLine(std::string_view& text, TextWrap wrap) {
  const std::string_view whole = text;
  size_t length = 0;
  for (int count = 0; count < wrap.charactersPerLine && !text.empty(); ++count) {
    // Tested before the character is added, so a two-byte character that meets one free byte
    // starts the next line.
    if (length + CharacterLength(text) > wrap.bytesPerLine) break;
    if (text.starts_with(kLineBreakMarker)) {
      // The marker is removed from the text but not counted in the length, so it never shows up in
      // the line.
      text.remove_prefix(kLineBreakMarker.size());
      break;
    }
    length += CharacterLength(text);
    text = whole.substr(length);
  }
  return whole.substr(0, length);
}

}  // namespace

void DrawGauge(const CPicture& picture, const LayoutRecord* fill, Point at, int value, int maximum,
               const LayoutRecord* empty) {
  if (!fill || value < 0 || maximum <= 0) return;
  // 30 of 120 on a bar 80 wide fills 20 columns; 1 of 1000 would come to none and is raised to 1.
  const int filled =
      value > 0 ? std::max(MulDiv(std::min(value, maximum), fill->w, maximum), 1) : 0;
  for (int column = 0; column < filled; ++column) {
    picture.Put({at.x + column, at.y}, {fill->srcX, fill->srcY, 1, fill->h}, /*transparent=*/true);
  }
  if (!empty || filled >= fill->w) return;
  // Starts as far into the empty bar as the filled part reaches, so its pattern continues in
  // place.
  const Rect rest{empty->srcX + filled, empty->srcY, fill->w - filled, fill->h};
  picture.Put({at.x + filled, at.y}, rest, /*transparent=*/true);
}

void DrawNumber(const CPicture& picture, const LayoutRecord* strip, Point at, int value,
                int digits) {
  if (!strip) return;
  value = std::max(value, 0);
  // Goes from the rightmost cell to the left: 1234 in three digits shows 234. The test for zero
  // follows the drawing, so a value of 0 still shows one digit.
  for (int place = digits - 1; place >= 0; --place) {
    picture.Put({at.x + place * strip->w, at.y}, strip->GetSource(value % 10),
                /*transparent=*/true);
    value /= 10;
    if (value == 0) break;
  }
}

void DrawNumberSymbol(const CPicture& picture, const LayoutRecord* strip, Point at, char symbol) {
  if (!strip || (symbol != ':' && symbol != '/')) return;
  picture.Put(at, strip->GetSource(symbol == ':' ? kColonCell : kSlashCell), /*transparent=*/true);
}

std::string WrapText(std::string_view text, TextWrap wrap) {
  std::string wrapped;
  for (int lines = 0; lines < wrap.maxLines && !text.empty(); ++lines) {
    const std::string_view line = TakeLine(text, wrap);
    const std::string_view separator = lines > 0 ? "\n" : "";
    // A line that would reach the limit is dropped whole, and the text ends there.
    if (wrapped.size() + separator.size() + line.size() >= kMaxWrappedBytes) break;
    wrapped.append(separator).append(line);
  }
  return wrapped;
}

void DrawWrappedText(const CTextPrinter& printer, Point at, TextWrap wrap, std::string_view text,
                     const TextStyle& style) {
  const std::string wrapped = WrapText(text, wrap);
  if (!wrapped.empty()) printer.Print(at, wrapped, style);
}

}  // namespace hextale
