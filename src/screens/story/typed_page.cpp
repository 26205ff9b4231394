/*
 * Keeps up to 64 lines of a message and types them out a few characters at a time. Append stores
 * the text, and a Type call spends its character budget on the lines in order, recording for each
 * line it types how far it got and where the last row stands. A line's length stays unset until
 * the printer has measured it; Rewind returns the lines to that state.
 */
#include "screens/story/typed_page.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/text.h"

namespace hextale {

std::string_view TypedPage::GetLine(int index) const {
  return InRange(index, GetLineCount()) ? lines_[index].text : std::string_view();
}

int TypedPage::GetLastLineLength() const {
  return lines_.empty() || !lines_.back().length ? 0 : lines_.back().lastRowLength;
}

int TypedPage::GetLastRowTop() const {
  return lines_.empty() || !lines_.back().length ? 0 : lines_.back().lastRowTop;
}

std::string_view TypedPage::Append(std::string_view text) {
  // Makes room before the push, so the page stays within kMaxLines. The returned view points into
  // the stored line and is valid as long as that line is kept.
  KeepLast(kMaxLines - 1);
  lines_.push_back({std::string(CutText(text, kMaxLineBytes))});
  return lines_.back().text;
}

void TypedPage::KeepFirst(int count) { lines_.resize(std::clamp(count, 0, GetLineCount())); }

void TypedPage::KeepLast(int count) {
  lines_.erase(lines_.begin(), lines_.end() - std::clamp(count, 0, GetLineCount()));
}

void TypedPage::Rewind() {
  for (Line& line : lines_) {
    line.shown = 0;
    line.length.reset();
    line.lastRowLength = 0;
    line.lastRowTop = 0;
  }
}

bool TypedPage::Type(const CTextPrinter& printer, const PageLayout& layout, const TextStyle& style,
                     int firstLine, int budget, bool redraws) {
  Point at = layout.origin;
  for (int i = firstLine; i < GetLineCount(); ++i, at = at + layout.step) {
    Line& line = lines_[i];
    if (line.shown == line.length) {
      if (redraws) printer.Print(at, line.text, style);
      continue;
    }
    const int from = redraws ? 0 : line.shown;
    const int to = line.shown + budget;
    const CTextPrinter::Partial typed = printer.PrintPartial(from, to - from, at, line.text, style);
    // A negative left is unspent budget. With shown 3, budget 10 and a line of 8 characters, to is
    // 13 and left is -5, so length and shown become 8 and 5 characters go on to the next line.
    line.length = to + typed.left;
    line.shown = std::min(to, *line.length);
    line.lastRowLength = typed.lastLineCells;
    line.lastRowTop = typed.lastLineTop;
    if (typed.left > 0) return false;
    budget = -typed.left;
  }
  return true;
}

std::vector<std::string_view> SplitMessageLines(std::string_view text) {
  constexpr std::string_view kLineEnd = "\r\n";
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find(kLineEnd);
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == text.npos ? text.size() : end + kLineEnd.size());
  }
  return lines;
}

}  // namespace hextale
