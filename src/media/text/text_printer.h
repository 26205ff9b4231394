#pragma once

#include <cstdint>
#include <string_view>

#include "base/color.h"
#include "base/geometry.h"

namespace hextale {

class CFont;

inline constexpr int32_t kNoShadow = -1;
inline constexpr int kDefaultLineFeed = -1;

struct TextStyle {
  int size = 24;
  Rgb color{255, 255, 255};         ///< -1 repeats the channel before it; as red it is 255.
  int spacing = 0;                  ///< Every character is size + spacing wide, one-byte ones too.
  int lineFeed = kDefaultLineFeed;  ///< Between the tops of lines; size + 4 by default.
  int32_t shadowColor = kNoShadow;  ///< 0x00BBGGRR, one pixel to the right and down.
};

/// Puts game text on the screen and reports what it drew as changed. One-byte characters are
/// printed as their full-width forms, '\n' ends a line, and '#' with the two bytes after it is an
/// escape: a name, a colour, an icon, a line break, or ruby, which is left out.
class CTextPrinter {
 public:
  explicit CTextPrinter(CFont& font) : font_(font) {}

  void Print(Point at, std::string_view text, const TextStyle& style = {}) const;

  /// What a partial print leaves to come.
  struct Partial {
    /// The cells of the text after the shown ones; once all are shown, 0 or minus the cells that
    /// the count had to spare.
    int left = 0;
    int lastLineCells = 0;  ///< Where the text ends, counted from the start of its last line.
    int lastLineTop = 0;    ///< In pixels below the top of the first line.
  };

  /// Shows only `count` cells of the text, from the `first` on, each in its usual place. The cells
  /// are counted through the lines in reading order, so that text typed out a few cells at a time
  /// fills one line before it begins the next, whatever ends them.
  Partial PrintPartial(int first, int count, Point at, std::string_view text,
                       const TextStyle& style) const;

  /// Shows only `clipHeight` pixel rows of every line, from `clipTop` on, in their usual place.
  void PrintClipped(int clipTop, int clipHeight, Point at, std::string_view text,
                    const TextStyle& style) const;

 private:
  /// The cells `first` .. `first + count - 1` of the text, and the pixel rows `clipTop` ..
  /// `clipTop + clipHeight - 1` of each of its lines.
  struct Shown {
    int64_t first = 0;
    int64_t count = 0;
    int clipTop = 0;
    int clipHeight = 0;
  };
  /// Of the whole text, and of its last line.
  struct Cells {
    int64_t total = 0;
    int lastLine = 0;
    int lastLineTop = 0;
  };
  Cells PrintText(const Shown& shown, Point at, std::string_view text,
                  const TextStyle& style) const;

  CFont& font_;
};

}  // namespace hextale
