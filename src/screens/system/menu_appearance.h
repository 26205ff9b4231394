#pragma once

#include <vector>

namespace hextale {

/// Times the system menu's coming onto the screen. Each item has a timer of its own, which draws
/// nothing and only holds the end back.
class MenuAppearance {
 public:
  static constexpr int kComplete = 10000;

  MenuAppearance() = default;
  /// `frames` is 0 for no animation. Draws two random numbers for each item.
  MenuAppearance(int frames, int itemCount);

  int GetProgress() const { return progress_; }
  /// True once all is complete.
  bool Step();

 private:
  struct Item {
    int delay = 0;
    int increment = 0;
    int progress = 0;
  };

  int speed_ = kComplete;
  int progress_ = 0;
  std::vector<Item> items_;
};

}  // namespace hextale
