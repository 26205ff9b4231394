/*
 * Cuts text into lines through TextLayout, has the font render them one after another, and draws
 * from the rendered line just the rectangle that is to be seen. The public methods differ only in
 * the window of cells and pixel rows they hand to PrintText, which does the work. It walks the
 * text to its end even when nothing more is visible, because PrintPartial reports totals.
 */
#include "media/text/text_printer.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "media/text/font.h"
#include "media/text/line_renderer.h"
#include "media/text/text_layout.h"

namespace hextale {
namespace {

// More than any text can have.
constexpr int64_t kAllCells = int64_t{1} << 40;
constexpr int kDefaultLineGap = 4;

// The order matters, as a channel may copy one just filled in: {-1, -1, -1} becomes white, {128,
// -1, -1} a mid grey.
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

CTextPrinter::Partial CTextPrinter::PrintPartial(int first, int count, Point at,
                                                 std::string_view text,
                                                 const TextStyle& style) const {
  const Cells cells = PrintText({first, count, 0, kMaxFontSize}, at, text, style);
  return {Saturate(cells.total - (int64_t{first} + count)), cells.lastLine, cells.lastLineTop};
}

void CTextPrinter::PrintClipped(int clipTop, int clipHeight, Point at, std::string_view text,
                                const TextStyle& style) const {
  PrintText({0, kAllCells, clipTop, clipHeight}, at, text, style);
}

CTextPrinter::Cells CTextPrinter::PrintText(const Shown& shown, Point at, std::string_view text,
                                            const TextStyle& style) const {
  const int size = ClampFontSize(style.size);
  const int advance = size + style.spacing;
  const int lineFeed = style.lineFeed == kDefaultLineFeed ? size + kDefaultLineGap : style.lineFeed;
  TextLine line{.spacing = style.spacing};
  if (style.shadowColor != kNoShadow) line.shadow = style.shadowColor;

  Cells cells;
  const int top = at.y;
  TextLayout layout(text, ResolveColor(style.color), font_.GetSubstitutions());
  font_.BeginText(size);
  for (; layout.HasLine(); at.y += lineFeed) {
    line.cells = layout.TakeLine();
    const int width = font_.RenderLine(line).w;
    // A line may be wider than its cells, where the last glyph sticks out of the last of them.
    const int cellCount =
        std::clamp(Divide(width, advance), 0, static_cast<int>(std::ssize(line.cells)));
    // The shown cells of this line, counted from its start.
    const int64_t lineStart = cells.total;
    // With first 5 and count 8, two lines of ten cells give 5 to 10 on the first and 0 to 3 on the
    // second.
    const auto first = static_cast<int>(std::clamp<int64_t>(shown.first - lineStart, 0, cellCount));
    const auto end = static_cast<int>(
        std::clamp<int64_t>(shown.first + shown.count - lineStart, first, cellCount));
    // Counted before the skip below, so hidden lines still enter the totals.
    cells = {lineStart + cellCount, cellCount, at.y - top};
    // Only the vertical extent counts here, hence the dummy width of 1.
    const Rect rows = Intersect({0, shown.clipTop, 1, shown.clipHeight}, {0, 0, 1, size});
    if (first == end || rows.IsEmpty()) continue;
    // Stopping inside a line cuts at the cell's edge; with the last cell shown, the part of its
    // glyph that sticks out is drawn too.
    const int64_t reach =
        end == cellCount ? CellsReach(cellCount, advance, size) : int64_t{end} * advance;
    const auto right = static_cast<int>(std::min(int64_t{width}, reach));
    font_.DrawCachedLine(at, {first * advance, rows.y, right - first * advance, rows.h});
  }
  font_.EndText();
  return cells;
}

}  // namespace hextale
