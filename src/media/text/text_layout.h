#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "media/text/text_line.h"

namespace hextale {

struct TextSubstitutions;

/// Reads game text line by line into cells, carrying out its escapes.
class TextLayout {
 public:
  static constexpr size_t kMaxCells = 256;  ///< What a line has beyond these is dropped.

  /// The text ends at its first zero byte, and `color` holds until an escape changes it.
  TextLayout(std::string_view text, Pixel color, const TextSubstitutions& substitutions);

  /// Every text has at least one line, and one more after each line break.
  bool HasLine() const { return hasLine_; }
  std::vector<TextCell> TakeLine();

 private:
  // These two give true when they met a line break.
  bool ReadCharacter();
  bool ReadEscape();

  /// The next two bytes; 0 when the text ends first.
  uint16_t TakeCode();
  uint16_t TakeTwoByteGlyph();
  int DashIconAt(size_t offset) const;
  void SkipRuby();
  void Append(uint16_t code);
  void Insert(std::string_view text);

  std::string_view text_;
  size_t offset_ = 0;
  Pixel color_;
  const TextSubstitutions& substitutions_;
  std::vector<TextCell> cells_;
  bool hasLine_ = true;
};

}  // namespace hextale
