#pragma once

#include <deque>
#include <optional>

#include "base/geometry.h"
#include "media/graphics/picture.h"
#include "media/text/text_line.h"

namespace hextale {

/// The lines rendered last, one below the other in a screen-sized picture that is used as a ring.
/// The oldest make room for new ones, however often they are found.
class CTextCache {
 public:
  CTextCache();

  /// Where the line is in the picture.
  std::optional<Rect> Find(const TextLine& line, int fontSize) const;

  /// Stores a copy of the top-left corner of `rendered`, whose height is the line's font size.
  Rect Insert(const TextLine& line, Size size, const CPicture& rendered);

  const CPicture& GetPicture() const { return picture_; }

 private:
  struct Entry {
    TextLine line;
    Rect area;
  };

  void MakeRoom(int rows);
  /// Drops the lines that begin between the write row and `endRow`.
  void DropLinesUpTo(int endRow);

  CPicture picture_;
  std::deque<Entry> entries_;  ///< The oldest first.
  int writeRow_ = 0;
};

}  // namespace hextale
