#include "media/text/text_printer.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "media/text/font.h"
#include "media/text/line_renderer.h"
#include "media/text/text_layout.h"

namespace hextale {
namespace {

constexpr int kAllCells = 1000;
constexpr int kDefaultLineGap = 4;

Pixel ResolveColor(Rgb color) {
  if (color.r == -1) color.r = 255;
  if (color.g == -1) color.g = color.r;
  if (color.b == -1) color.b = color.g;
  return ToPixel(color);
}

}  // namespace

void CTextPrinter::Print(Point at, std::string_view text, const TextStyle& style) const {
  PrintClipped(0, kMaxFontSize, at, text, style);
}

int CTextPrinter::PrintPartial(int first, int count, Point at, std::string_view text,
                               const TextStyle& style) const {
  return PrintText({first, 0, count, kMaxFontSize}, at, text, style) - (first + count);
}

void CTextPrinter::PrintClipped(int clipTop, int clipHeight, Point at, std::string_view text,
                                const TextStyle& style) const {
  PrintText({0, clipTop, kAllCells, clipHeight}, at, text, style);
}

int CTextPrinter::PrintText(const Rect& shown, Point at, std::string_view text,
                            const TextStyle& style) const {
  const int size = ClampFontSize(style.size);
  const int advance = size + style.spacing;
  const int lineFeed = style.lineFeed == kDefaultLineFeed ? size + kDefaultLineGap : style.lineFeed;
  TextLine line{.spacing = style.spacing};
  if (style.shadowColor != kNoShadow) line.shadow = style.shadowColor;

  int cellCount = 0;
  TextLayout layout(text, ResolveColor(style.color), font_.GetSubstitutions());
  font_.BeginText(size);
  for (; layout.HasLine(); at.y += lineFeed) {
    line.cells = layout.TakeLine();
    const int width = font_.RenderLine(line).w;
    // A line may be wider than its cells, where the last glyph sticks out of the last of them.
    cellCount = std::min(Divide(width, advance), static_cast<int>(std::ssize(line.cells)));
    const Rect cells = Intersect(shown, {0, 0, cellCount, size});
    const int64_t reach =
        cells.Right() == cellCount ? CellsReach(cellCount, advance, size) : cells.Right() * advance;
    const auto right = static_cast<int>(std::min(int64_t{width}, reach));
    font_.DrawCachedLine(at, {cells.x * advance, cells.y, right - cells.x * advance, cells.h});
  }
  font_.EndText();
  return cellCount;
}

}  // namespace hextale
