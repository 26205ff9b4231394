#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "media/text/text_printer.h"

namespace hextale {

/// Where a page's lines stand.
struct PageLayout {
  Point origin;
  Point step;  ///< From one line to the next.
  int maxLines = 0;
};

/// The lines of a message, and how far each has been typed out.
class TypedPage {
 public:
  static constexpr int kMaxLines = 64;
  static constexpr size_t kMaxLineBytes = 126;

  int GetLineCount() const { return static_cast<int>(lines_.size()); }
  /// Empty for a line that the page does not have.
  std::string_view GetLine(int index) const;
  /// In characters, of the last row that the last line breaks into; 0 until the typing has
  /// reached that line.
  int GetLastLineLength() const;
  /// In pixels below the top of the last line, of the last row that it breaks into.
  int GetLastRowTop() const;

  void Clear() { lines_.clear(); }
  /// Gives as much of the text as is kept. A full page loses its oldest line.
  std::string_view Append(std::string_view text);
  void KeepFirst(int count);
  void KeepLast(int count);
  /// Has every line typed again.
  void Rewind();

  /// Draws the next `budget` characters of the lines from `firstLine` on and, with `redraws`, all
  /// that came before them. True when nothing is left to type.
  bool Type(const CTextPrinter& printer, const PageLayout& layout, const TextStyle& style,
            int firstLine, int budget, bool redraws);

 private:
  struct Line {
    std::string text;
    int shown = 0;
    std::optional<int> length{};  ///< In characters, through all the rows that it breaks into.
    int lastRowLength = 0;
    int lastRowTop = 0;
  };

  std::deque<Line> lines_;
};

/// The pieces between the text's CR LF pairs; a pair at the very end begins no further line.
std::vector<std::string_view> SplitMessageLines(std::string_view text);

}  // namespace hextale
