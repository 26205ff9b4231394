/*
 * Packs coverage bytes into glyphs of 2, 4 or 8 bits per pixel and puts the font header in front.
 */
#include "authoring/bitmap_font_builder.h"

#include <fmt/core.h>

#include <algorithm>

namespace hextale {

void BitmapFontBuilder::SetGlyph(uint16_t code, ByteView coverage) {
  const int number = BitmapGlyphNumber(code);
  if (number < 0) return;
  const size_t start = number * packing_.BytesPerGlyph();
  // Only ever grows, so glyphs may come in any order.
  glyphs_.resize(std::max(glyphs_.size(), start + packing_.BytesPerGlyph()));
  // The loop below ORs bits in, so a glyph that is set again must start from zero.
  std::fill_n(&glyphs_[start], packing_.BytesPerGlyph(), 0);
  for (int y = 0; y < packing_.size; ++y) {
    for (int x = 0; x < packing_.size; ++x) {
      // Keeps the top bits: at 2 bits, 200 becomes 200 >> 6 = 3.
      const int value = coverage[y * packing_.size + x] >> (8 - packing_.bits);
      glyphs_[start + packing_.ByteOf(x, y)] |= value << packing_.ShiftOf(y);
    }
  }
}

Bytes BitmapFontBuilder::Build() const {
  BitmapFontHeader header{};
  fmt::format("{:03}", packing_.size).copy(header.glyphSize.data(), header.glyphSize.size());
  header.bitsPerPixel = static_cast<char>('0' + packing_.bits);
  ByteWriter file;
  file.Write(header);
  file.Append(glyphs_);
  return file.GetBytes();
}

}  // namespace hextale
