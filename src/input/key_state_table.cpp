/*
 * Records key events in two bit sets, so a key released within its frame still reads as pressed
 * until Clear.
 */
#include "input/key_state_table.h"

#include "base/arithmetic.h"

namespace hextale {

void CKeyStateTable::SetKey(int key, bool down) {
  if (!InRange(key, kKeyCount)) return;
  held_[key] = down;
  if (down) pressed_[key] = true;
}

bool CKeyStateTable::CheckKey(int key, bool pressed) const {
  return InRange(key, kKeyCount) && (pressed ? pressed_ : held_)[key];
}

void CKeyStateTable::Clear() {
  held_ &= 1 << kKeyShift | 1 << kKeyCtrl;
  pressed_.reset();
}

}  // namespace hextale
