#pragma once

#include <bitset>

#include "platform/keys.h"

namespace hextale {

/// The keys as one frame sees them. Numbers that are no key are never down.
class CKeyStateTable {
 public:
  void SetKey(int key, bool down);

  /// Whether the key was pressed since the last frame or, without `pressed`, whether it is held.
  bool CheckKey(int key, bool pressed) const;

  /// Moves on to the next frame. Only Ctrl and Shift stay held, until they are released.
  void Clear();

 private:
  std::bitset<kKeyCount> held_;
  std::bitset<kKeyCount> pressed_;
};

}  // namespace hextale
