/*
 * Reads glyphs from a font file one at a time and widens their packed pixels to a byte of coverage
 * each. The constructor keeps the file and its packing only together, so a size of 0 goes with a
 * null file. GetGlyph turns a code into a glyph number and that into a file offset; where a step
 * fails, the glyph stays blank.
 */
#include "media/text/bitmap_font.h"

#include <fmt/core.h>

#include <optional>

#include "base/arithmetic.h"
#include "platform/file.h"

namespace hextale {
namespace {

/// Nothing unless the file has a font header and then a whole number of glyphs.
std::optional<GlyphPacking> ReadPacking(const File& file) {
  BitmapFontHeader header;
  if (file.ReadAt(0, WritableBytesOf(header)) != sizeof header) return std::nullopt;
  const int64_t glyphBytes = file.GetSize() - int64_t{sizeof header};
  GlyphPacking packing{.bits = header.bitsPerPixel - '0'};
  for (const char digit : header.glyphSize) {
    if (!InRange(digit - '0', 10)) return std::nullopt;
    packing.size = packing.size * 10 + (digit - '0');
  }
  // Both checks come before the modulo, since zero bits or a zero size would end in a division by
  // zero. Size "024" with '2' bits makes 24 * 24 / 4 = 144 bytes a glyph.
  if (packing.bits != 2 && packing.bits != 4 && packing.bits != 8) return std::nullopt;
  if (packing.size == 0 || glyphBytes == 0) return std::nullopt;
  if (glyphBytes % packing.BytesPerGlyph() != 0) return std::nullopt;
  return packing;
}

}  // namespace

// Glyphs are read as they are drawn, so a font costs no memory, however large its file.
CBitmapFont::CBitmapFont(std::string_view name) {
  std::unique_ptr<File> file = OpenFile(fmt::format("plm\\{}.mft", name));
  const std::optional<GlyphPacking> packing = file ? ReadPacking(*file) : std::nullopt;
  if (!packing) return;
  file_ = std::move(file);
  packing_ = *packing;
}

ByteView CBitmapFont::GetGlyph(uint16_t code) {
  const int size = GetSize();
  coverage_.assign(size * size, 0);
  const int number = BitmapGlyphNumber(code);
  if (number < 0 || !file_) return coverage_;
  glyph_.resize(packing_.BytesPerGlyph());
  // With 144 bytes a glyph, code 0x8140 is number 1 and starts at 64 + 144 = 208.
  const int64_t start = sizeof(BitmapFontHeader) + int64_t{number} * std::ssize(glyph_);
  if (file_->ReadAt(start, glyph_) != glyph_.size()) return coverage_;

  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // At 2 bits, row 5 lies in the second row of bytes, shifted by 2, and the values 0 to 3
      // become 0, 85, 170 and 255.
      const int value = glyph_[packing_.ByteOf(x, y)] >> packing_.ShiftOf(y) & packing_.MaxValue();
      coverage_[y * size + x] = value * (255 / packing_.MaxValue());
    }
  }
  return coverage_;
}

}  // namespace hextale
