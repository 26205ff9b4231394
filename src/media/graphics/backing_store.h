#pragma once

#include <array>
#include <optional>

#include "media/graphics/picture.h"

namespace hextale {

/// Keeps the screen under overlay sprites, so that they can move without a redraw of what they
/// covered. Calls with a bad slot number do nothing and fail.
class CBackingStore {
 public:
  static constexpr int kSlotCount = 32;

  /// Sets the size of the area that the slot saves, and forgets what it holds.
  bool Reserve(int slot, Size size);
  /// Takes the reserved area from the screen.
  bool Save(int slot, Point at);
  /// Has the slot's picture count as taken from there.
  void MarkSaved(int slot, Point at);

  /// Puts back what was saved, once, and adds its update rectangle. True when it drew.
  bool Restore(int slot);
  void RestoreAll();

  /// For when the area has been painted over anyway.
  void ForgetSlot(int slot);
  void ForgetAll();

  /// Null until the slot is reserved.
  CPicture* GetSlotPicture(int slot);

 private:
  struct Slot {
    CPicture picture;
    Size reserved;
    std::optional<Point> savedAt;
  };

  std::array<Slot, kSlotCount> slots_;
};

}  // namespace hextale
