/*
 * Draws a line into the work picture, first its shadow, if it has one, and then the text over it.
 * Each pass clears the double-size buffer, walks the cells and ends in Reduce, which makes one
 * pixel of each 2 × 2 block. Bitmap glyphs bypass that buffer and go straight to the work picture;
 * they survive Reduce because it leaves blocks without ink alone. The next Render overwrites the
 * result, so it has to be copied before.
 */
#include "media/text/line_renderer.h"

#include <algorithm>

#include "base/text.h"
#include "media/graphics/screen.h"
#include "media/text/font.h"
#include "media/text/full_width.h"

namespace hextale {
namespace {

// Marks what was drawn on, so that no colour has to stand for the background.
constexpr Pixel kInk = 0x01000000;
constexpr Pixel kColorBits = 0x00FFFFFF;
// The index is how many of a block's four pixels carry ink.
constexpr uint8_t kCoverageOfInkCount[] = {0, 64, 128, 192, 255};

constexpr Size kIconCell{50, 48};
constexpr int kIconCount = 20;

constexpr Pixel SwapRedAndBlue(uint32_t color) {
  const Rgb c = ToRgb(color);
  return ToPixel({c.b, c.g, c.r});
}

}  // namespace

int64_t CellsReach(int64_t count, int64_t advance, int fontSize) {
  const int64_t cells = count * advance;
  // Three cells of 20 with glyphs of 24 reach max(60, 60 - 20 + 24) = 64; with cells of 28 they
  // reach 84.
  return cells <= 0 ? 0 : std::max(cells, cells - advance + fontSize);
}

LineRenderer::LineRenderer(std::string face, std::string fallbackFace)
    : rasterizer_(std::move(face), std::move(fallbackFace)),
      icons_("sys\\spfont24"),
      work_({kScreenWidth, kMaxFontSize}, true) {}

Size LineRenderer::Render(const TextLine& line, int fontSize) {
  const int64_t width =
      CellsReach(std::ssize(line.cells), int64_t{fontSize} + line.spacing, fontSize);
  size_ = {static_cast<int>(std::min<int64_t>(width, kScreenWidth)), fontSize};
  if (size_.w == 0) return size_;
  // Clearing the mask is enough: colours of an earlier line may remain, but they have no coverage.
  for (int y = 0; y < size_.h; ++y) std::fill_n(work_.GetMaskRow(y), size_.w, 0);
  if (line.shadow) DrawPass(line, Pass::kShadow);
  DrawPass(line, Pass::kText);
  return size_;
}

void LineRenderer::DrawPass(const TextLine& line, Pass pass) {
  large_.assign(4 * size_.w * size_.h, 0);
  const bool isShadow = pass == Pass::kShadow;
  Point at = isShadow ? Point{1, 1} : Point{};
  for (const TextCell& cell : line.cells) {
    // Only the rasterizer's glyphs read the shadow colour as blue, green, red.
    const Pixel color = isShadow ? *line.shadow & kColorBits : cell.color;
    if (IsIconCode(cell.code)) {
      DrawIcon(at, cell.code & 0xFF, color);
    } else if (bitmapFont_.GetSize() == size_.h) {
      DrawBitmapGlyph(at, cell.code, color);
    } else {
      DrawGlyph(at, cell.code, isShadow ? SwapRedAndBlue(color) : color);
    }
    const int advance = size_.h + line.spacing;
    // No further cell would begin inside the line. The advance is above zero here, since Render
    // returns early when the cells take no room, and comparing before adding keeps at.x within the
    // width.
    if (advance >= size_.w - at.x) break;
    at.x += advance;
  }
  Reduce();
}

void LineRenderer::DrawGlyph(Point at, uint16_t code, Pixel color) {
  // A cell that was filled from a name may hold two one-byte characters.
  const std::string bytes = BytesOfCode(code);
  Point pen{2 * at.x, 2 * at.y};
  for (std::string_view rest = bytes; !rest.empty(); rest.remove_prefix(CharacterLength(rest))) {
    // Everything here is at double size, so a line of size 24 asks for glyphs of 48. The pen moves
    // by the glyph's own advance, which puts a second one-byte character right behind the first.
    const Glyph& glyph = rasterizer_.GetGlyph(rest, 2 * size_.h);
    glyph.ForEachInkPixel(pen, [&](Point point) { PlotLarge(point, color); });
    pen.x += glyph.advance;
  }
}

void LineRenderer::DrawIcon(Point at, int number, Pixel color) {
  const Rect cell = Rect::At({(number - 1) * kIconCell.w, 0}, kIconCell);
  // Number 0 gives a cell that begins left of the picture, which Contains rejects.
  if (number > kIconCount || !icons_.HasColors() || !icons_.GetRect().Contains(cell)) return;
  // At size 24 this is 50 × 48, the size of the cell itself, so the icon is copied pixel for
  // pixel; other sizes pick the nearest lower source pixel.
  const Size drawn{2 * size_.h + 2, 2 * size_.h};
  for (int y = 0; y < drawn.h; ++y) {
    const Pixel* row = icons_.GetRow(y * cell.h / drawn.h) + cell.x;
    for (int x = 0; x < drawn.w; ++x) {
      if (row[x * cell.w / drawn.w] != 0) PlotLarge({2 * at.x + x, 2 * at.y + y}, color);
    }
  }
}

void LineRenderer::DrawBitmapGlyph(Point at, uint16_t code, Pixel color) {
  const ByteView glyph = bitmapFont_.GetGlyph(code);
  // A shadow loses its last column as it does its last row.
  const int side = size_.h - at.y;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < std::min(side, size_.w - at.x); ++x) {
      const uint8_t coverage = glyph[y * size_.h + x];
      if (coverage == 0) continue;
      work_.GetRow(at.y + y)[at.x + x] = color;
      work_.GetMaskRow(at.y + y)[at.x + x] = coverage;
    }
  }
}

void LineRenderer::PlotLarge(Point point, Pixel color) {
  const Rect area{0, 0, 2 * size_.w, 2 * size_.h};
  // Ink beyond the line, such as the overhang of a shifted shadow, is dropped here. With kInk a
  // black pixel differs from an empty one, which is 0.
  if (area.Contains(point)) large_[point.y * area.w + point.x] = color | kInk;
}

void LineRenderer::Reduce() {
  for (int y = 0; y < size_.h; ++y) {
    const Pixel* upper = &large_[4 * y * size_.w];
    const Pixel* lower = upper + 2 * size_.w;
    for (int x = 0; x < size_.w; ++x, upper += 2, lower += 2) {
      if ((upper[0] | upper[1] | lower[0] | lower[1]) == 0) continue;
      Rgb sum;
      int count = 0;
      for (const Pixel pixel : {upper[0], upper[1], lower[0], lower[1]}) {
        const Rgb c = ToRgb(pixel);
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        count += pixel != 0;
      }
      // The average is over the inked pixels only, so an edge keeps the full colour and its
      // thinness goes to the mask: three red pixels and an empty one give pure red with coverage
      // 192.
      work_.GetRow(y)[x] = ToPixel({sum.r / count, sum.g / count, sum.b / count});
      work_.GetMaskRow(y)[x] = kCoverageOfInkCount[count];
    }
  }
}

}  // namespace hextale
