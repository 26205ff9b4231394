#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "media/graphics/picture.h"
#include "media/text/bitmap_font.h"
#include "media/text/text_line.h"
#include "platform/glyph_rasterizer.h"

namespace hextale {

/// How far the glyphs of the first `count` cells of a line reach, each cell `advance` wide and each
/// glyph `fontSize`: to the end of the last cell, or past it, where a spacing below zero makes the
/// cells narrower than the glyphs. Nothing where the cells take no room.
int64_t CellsReach(int64_t count, int64_t advance, int fontSize);

/// Makes a masked picture of a line. Glyphs and icons are drawn in black and white at twice their
/// size and then reduced, which gives five steps of coverage; a bitmap font brings its own.
class LineRenderer {
 public:
  LineRenderer(std::string face, std::string fallbackFace);

  void SetBitmapFont(CBitmapFont font) { bitmapFont_ = std::move(font); }

  /// Gives the size of the line, which is then in the top-left corner of the work picture. It is as
  /// wide as its cells, or where they are narrower than the font size, as wide as its last glyph
  /// reaches; never wider than the screen.
  Size Render(const TextLine& line, int fontSize);
  const CPicture& GetWorkPicture() const { return work_; }

 private:
  enum class Pass { kShadow, kText };

  void DrawPass(const TextLine& line, Pass pass);
  void DrawGlyph(Point at, uint16_t code, Pixel color);
  void DrawIcon(Point at, int number, Pixel color);
  void DrawBitmapGlyph(Point at, uint16_t code, Pixel color);
  /// Takes a point at double size, unlike the above.
  void PlotLarge(Point point, Pixel color);
  void Reduce();

  GlyphRasterizer rasterizer_;
  CBitmapFont bitmapFont_;
  CPicture icons_;
  CPicture work_;
  Size size_;                 ///< Of the line being rendered; its height is the font size.
  std::vector<Pixel> large_;  ///< The line at double size: 0, or a colour with kInk.
};

}  // namespace hextale
