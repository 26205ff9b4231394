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

  /// Shows only `count` cells of every line, from `first` on, each in its usual place. Gives the
  /// number of cells of the last line that are still to come: 0 or less when it is complete.
  int PrintPartial(int first, int count, Point at, std::string_view text,
                   const TextStyle& style) const;

  /// Shows only `clipHeight` pixel rows of every line, from `clipTop` on, in their usual place.
  void PrintClipped(int clipTop, int clipHeight, Point at, std::string_view text,
                    const TextStyle& style) const;

 private:
  /// `shown` is in cells across and in pixel rows down. Gives the cells of the last line.
  int PrintText(const Rect& shown, Point at, std::string_view text, const TextStyle& style) const;

  CFont& font_;
};

}  // namespace hextale
