// Gauges, numbers and wrapped text for the tactics screens. A layout row may be null; nothing is
// drawn then.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/layout_records.h"
#include "media/text/text_printer.h"

namespace hextale {

class CPicture;

/// A bar as long as `fill`, of copies of its first pixel column; the rest comes from `empty`. The
/// value is clamped and any positive one shows. Nothing is drawn for a negative value, or without
/// a positive maximum.
void DrawGauge(const CPicture& picture, const LayoutRecord* fill, Point at, int value, int maximum,
               const LayoutRecord* empty = nullptr);

/// A number's lowest `digits` digits, without leading zeros, at the right end of a field that many
/// cells wide. `strip` is the cell of the digit 0. A negative number is drawn as 0.
void DrawNumber(const CPicture& picture, const LayoutRecord* strip, Point at, int value,
                int digits);

/// A ':' or a '/', which follow the digits in their strip.
void DrawNumberSymbol(const CPicture& picture, const LayoutRecord* strip, Point at, char symbol);

struct TextWrap {
  int charactersPerLine = INT_MAX;
  int maxLines = INT_MAX;
  size_t bytesPerLine = SIZE_MAX;  ///< A character is never split.
};

/// Breaks game text into lines, also at each backslash that an 'n' follows, and drops what is
/// too much.
std::string WrapText(std::string_view text, TextWrap wrap);

void DrawWrappedText(const CTextPrinter& printer, Point at, TextWrap wrap, std::string_view text,
                     const TextStyle& style);

}  // namespace hextale
