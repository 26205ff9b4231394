#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "media/text/bitmap_font_file.h"

namespace hextale {

/// Builds a bitmap font, `plm\NAME.mft`. Glyphs that are not set are blank.
class BitmapFontBuilder {
 public:
  /// `bits` is 2, 4 or 8.
  BitmapFontBuilder(int size, int bits) : packing_{size, bits} {}

  /// Gives a two-byte character, lead byte on top, size × size bytes of coverage.
  void SetGlyph(uint16_t code, ByteView coverage);

  Bytes Build() const;

 private:
  GlyphPacking packing_;
  Bytes glyphs_;
};

}  // namespace hextale
