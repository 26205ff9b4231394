#pragma once

#include <array>
#include <string_view>

namespace hextale {

/// The latest errors of a script, for whoever debugs it. The game never shows them, so they stay
/// UTF-8, and recording one allocates nothing.
class ScriptErrorRing {
 public:
  void Add(std::string_view utf8);

  bool HasError() const { return count_ > 0; }
  /// Stops at 15.
  int GetCount() const { return count_; }
  /// The newest error, or one of the 15 before it; empty when there is none.
  std::string_view GetRecent(int back = 0) const;

 private:
  static constexpr int kSlots = 16;
  static constexpr size_t kMaxTextLength = 255;

  std::array<std::array<char, kMaxTextLength + 1>, kSlots> texts_{};
  int count_ = 0;
  int next_ = 0;
};

}  // namespace hextale
