#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/bytes.h"
#include "media/text/bitmap_font_file.h"
#include "platform/file.h"

namespace hextale {

/// Ready-made glyphs of one size, from a file.
class CBitmapFont {
 public:
  CBitmapFont() = default;
  /// Reads `plm\NAME.mft`.
  explicit CBitmapFont(std::string_view name);

  /// 0 when the file is missing or damaged.
  int GetSize() const { return packing_.size; }

  /// Size × size bytes of coverage, valid until the next call; blank for what the file lacks.
  ByteView GetGlyph(uint16_t code);

 private:
  std::unique_ptr<File> file_;  ///< Null when it is missing or damaged.
  GlyphPacking packing_;
  Bytes glyph_;
  Bytes coverage_;
};

}  // namespace hextale
