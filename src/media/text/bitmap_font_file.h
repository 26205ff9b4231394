// The layout of `plm\NAME.mft`: a header, then square glyphs in the order of their numbers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hextale {

struct BitmapFontHeader {
  std::array<char, 41> unused1;
  std::array<char, 3> glyphSize;  ///< Decimal digits.
  std::array<char, 13> unused2;
  char bitsPerPixel;  ///< '2', '4' or '8'.
  std::array<char, 6> unused3;
};
static_assert(sizeof(BitmapFontHeader) == 64);

/// How a glyph is stored. Its side is padded to a multiple of 8, and a byte holds the pixels of one
/// column in 8 / bits rows, the top one in its low bits.
struct GlyphPacking {
  int size = 0;
  int bits = 8;

  constexpr int PaddedSize() const { return (size + 7) / 8 * 8; }
  constexpr int RowsPerByte() const { return 8 / bits; }
  constexpr int MaxValue() const { return (1 << bits) - 1; }
  constexpr size_t BytesPerGlyph() const { return PaddedSize() * PaddedSize() / RowsPerByte(); }
  constexpr size_t ByteOf(int x, int y) const { return y / RowsPerByte() * PaddedSize() + x; }
  constexpr int ShiftOf(int y) const { return y % RowsPerByte() * bits; }
};

/// The glyph of a two-byte character, or -1 when the format has none for it.
constexpr int BitmapGlyphNumber(uint16_t code) {
  constexpr int kGlyphsPerLeadByte = 192;
  const int lead = code >> 8;
  const int column = (code & 0xFF) - 0x3F;
  if (column < 0) return -1;
  if (lead >= 0x81 && lead <= 0x9F) return (lead - 0x81) * kGlyphsPerLeadByte + column;
  if (lead >= 0xE0 && lead <= 0xEF) return (lead - 0xC1) * kGlyphsPerLeadByte + column;
  return -1;
}

}  // namespace hextale
