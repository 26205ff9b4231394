#pragma once

#include "media/graphics/backing_store.h"
#include "media/graphics/screen.h"

namespace hextale {

/// Something that is drawn over whatever screen shows. It first saves what it covers in its slots
/// of the backing store, from which the game takes it off the screen again.
class COverlayBase {
 protected:
  COverlayBase(CBackingStore& store, int firstSlot) : store_(store), firstSlot_(firstSlot) {}

  void ReserveBackground(Size size, int slot = 0) { store_.Reserve(firstSlot_ + slot, size); }

  /// Comes before drawing over `area`: saves it and has it presented.
  void SaveBackground(const Rect& area, int slot = 0) {
    store_.Save(firstSlot_ + slot, area.Origin());
    AddUpdateRect(area);
  }

 private:
  CBackingStore& store_;
  int firstSlot_;
};

}  // namespace hextale
