/*
 * Each slot pairs a picture with the size in use and the place it was taken from. Reserve sets the
 * size, Save copies the screen and records the place, and Restore draws the copy back and clears
 * the place, so a second Restore does nothing.
 */
#include "media/graphics/backing_store.h"

#include "base/arithmetic.h"
#include "media/graphics/screen.h"

namespace hextale {

bool CBackingStore::Reserve(int slot, Size size) {
  if (!InRange(slot, kSlotCount)) return false;
  auto& [picture, reserved, savedAt] = slots_[slot];
  // A picture that is large enough is kept: after 64x64, a request for 32x32 allocates nothing,
  // and Restore draws just the top left corner.
  if (!picture.IsValid() || picture.GetWidth() < size.w || picture.GetHeight() < size.h) {
    picture = CPicture(size);
  }
  reserved = size;
  // The old place no longer goes with the new size or picture.
  savedAt.reset();
  return picture.IsValid();
}

bool CBackingStore::Save(int slot, Point at) {
  if (!InRange(slot, kSlotCount)) return false;
  const Rect area = Rect::At(at, slots_[slot].reserved);
  if (area.IsEmpty() || !slots_[slot].picture.CaptureScreenRect(area)) return false;
  MarkSaved(slot, at);
  return true;
}

void CBackingStore::MarkSaved(int slot, Point at) {
  if (GetSlotPicture(slot)) slots_[slot].savedAt = at;
}

bool CBackingStore::Restore(int slot) {
  if (!InRange(slot, kSlotCount)) return false;
  auto& [picture, reserved, savedAt] = slots_[slot];
  const Rect source = Rect::At({}, reserved);
  if (!savedAt || source.IsEmpty()) return false;
  picture.Put(*savedAt, source, false);
  AddUpdateRect(Rect::At(*savedAt, reserved));
  savedAt.reset();
  return true;
}

void CBackingStore::RestoreAll() {
  for (int slot = 0; slot < kSlotCount; ++slot) Restore(slot);
}

void CBackingStore::ForgetSlot(int slot) {
  if (InRange(slot, kSlotCount)) slots_[slot].savedAt.reset();
}

void CBackingStore::ForgetAll() {
  for (Slot& slot : slots_) slot.savedAt.reset();
}

CPicture* CBackingStore::GetSlotPicture(int slot) {
  const bool reserved = InRange(slot, kSlotCount) && slots_[slot].picture.IsValid();
  return reserved ? &slots_[slot].picture : nullptr;
}

}  // namespace hextale
