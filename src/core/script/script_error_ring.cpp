/*
 * Writes error texts into a ring of fixed slots, where the newest overwrites the oldest.
 */
#include "core/script/script_error_ring.h"

#include <algorithm>

#include "base/arithmetic.h"

namespace hextale {

void ScriptErrorRing::Add(std::string_view utf8) {
  auto& slot = texts_[next_];
  // Longer texts are cut, possibly inside a character.
  slot[utf8.copy(slot.data(), kMaxTextLength)] = '\0';
  next_ = (next_ + 1) % kSlots;
  count_ = std::min(count_ + 1, kSlots - 1);
}

std::string_view ScriptErrorRing::GetRecent(int back) const {
  // With next_ at 0, the newest text is in slot 15.
  return texts_[Wrap(next_ - 1 - back, kSlots)].data();
}

}  // namespace hextale
