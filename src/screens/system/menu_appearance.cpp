/*
 * Advances one overall progress value and a delayed timer per item, and reports the end only when
 * all of them are full.
 */
#include "screens/system/menu_appearance.h"

#include <algorithm>

#include "base/random.h"

namespace hextale {

MenuAppearance::MenuAppearance(int frames, int itemCount)
    : speed_(frames > 0 ? std::max(kComplete / frames, 1) : kComplete) {
  for (int i = 0; i < itemCount; ++i) {
    // Spreads the starts over the animation: with 20 frames and 7 items, speed_ is 500 and item 3
    // waits 8 to 10 steps.
    const int delay = kComplete / speed_ * i / itemCount + Random() % 3;
    const int increment = 900 + Random() % 1800;
    items_.push_back({delay, increment});
  }
}

bool MenuAppearance::Step() {
  progress_ = std::min(progress_ + speed_, kComplete);
  bool complete = progress_ == kComplete;
  for (Item& item : items_) {
    if (item.delay > 0) --item.delay;
    if (item.delay == 0) item.progress = std::min(item.progress + item.increment, kComplete);
    complete = complete && item.progress == kComplete;
  }
  return complete;
}

}  // namespace hextale
