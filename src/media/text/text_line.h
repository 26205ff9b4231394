// A line of text after layout: a row of equally wide cells, each with a glyph and a colour.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/color.h"

namespace hextale {

struct TextCell {
  uint16_t code = 0;  ///< A two-byte character with its lead byte on top, or an IconCode.
  Pixel color = 0;

  friend bool operator==(TextCell, TextCell) = default;
};

inline constexpr int kIconLeadByte = 0x80;

/// The code of a picture of the sprite font; they count from 1.
constexpr uint16_t IconCode(int number) { return kIconLeadByte << 8 | number; }
constexpr bool IsIconCode(uint16_t code) { return code >> 8 == kIconLeadByte; }

/// Together with the font size, everything that decides a line's pixels.
struct TextLine {
  std::vector<TextCell> cells;
  int spacing = 0;                 ///< Added to the font size, this is the width of a cell.
  std::optional<uint32_t> shadow;  ///< 0x00BBGGRR.

  friend bool operator==(const TextLine&, const TextLine&) = default;
};

}  // namespace hextale
