#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/bytes.h"
#include "base/geometry.h"

namespace hextale {

// The two faces that games name. Where they are not installed, a Japanese face of the same kind
// takes their place.
std::string GothicFaceName();
std::string MinchoFaceName();

/// One character in black and white.
struct Glyph {
  int advance = 0;  ///< The cell's width: its height, or half of that for a one-byte character.
  Rect box;         ///< Where the ink is, from the cell's top-left corner. It may stick out a bit.
  Bytes ink;        ///< The rows of `box`, a byte to a pixel: 1 for ink, else 0.

  /// Calls `plot(Point)` for every pixel of ink, with the cell's top-left corner at `cell`.
  template <typename Plot>
  void ForEachInkPixel(Point cell, Plot plot) const {
    for (int y = 0; y < box.h; ++y) {
      for (int x = 0; x < box.w; ++x) {
        if (ink[y * box.w + x]) plot(cell + box.Origin() + Point{x, y});
      }
    }
  }
};

/// Draws the characters of game text from the machine's fonts, bold and at a fixed pitch. Making
/// one costs nothing: the font is opened for the first glyph. For one thread at a time.
class GlyphRasterizer {
 public:
  /// The names are game text. The first face that is installed and knows Japanese is used.
  explicit GlyphRasterizer(std::string face = GothicFaceName(),
                           std::string fallbackFace = GothicFaceName());
  ~GlyphRasterizer();

  /// The first character of `text` in a cell `height` pixels high. It has no ink when there is no
  /// font or no such character. Valid until the next call.
  const Glyph& GetGlyph(std::string_view text, int height);

 private:
  class Typeface;

  std::string face_;
  std::string fallbackFace_;
  std::unique_ptr<Typeface> typeface_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace hextale
