#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "base/color.h"

namespace hextale {

/// The latest lines of the story; the oldest one makes room for a new one.
class BackLogRing {
 public:
  static constexpr int kCapacity = 226;

  struct Line {
    std::string text;
    Rgb color;
    std::string voice;  ///< Empty for none.
  };

  int GetCount() const { return static_cast<int>(lines_.size()); }
  /// 0 is the oldest.
  const Line& GetLine(int index) const { return lines_[index]; }

  void AddLine(std::string_view text, Rgb color);
  /// For the line that is added next.
  void SetLineVoice(std::string_view fileName);
  /// `back` is 1 for the newest line.
  void SetLineColor(int back, Rgb color);

 private:
  std::deque<Line> lines_;
  std::string nextVoice_;
};

}  // namespace hextale
