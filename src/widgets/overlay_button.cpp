/*
 * Draws a button and its ornaments, each of which saves its background in its own slot. The button
 * has slot 0 and ornament n has slot n, counted from firstSlot, and both the constructor and Print
 * rely on this numbering.
 */
#include "widgets/overlay_button.h"

#include <fmt/core.h>

#include "widgets/drawing.h"

namespace hextale {

COverlayButton::COverlayButton(const CSettingsView& settings, std::string_view name,
                               CBackingStore& store, int firstSlot)
    : COverlayBase(store, firstSlot), button_(settings, name) {
  button_.LoadPicture();
  ReserveBackground(button_.GetSize());
  // One slot goes to the button. If firstSlot is three below kSlotCount, two are left for
  // ornaments.
  const int freeSlots = CBackingStore::kSlotCount - firstSlot - 1;
  const int count = settings.GetInt("addPartsNumber", 0, 0, freeSlots);
  for (int number = 1; number <= count; ++number) {
    const std::string prefix = fmt::format("kazari{}", number);
    Ornament& ornament = ornaments_.emplace_back();
    // An ornament's position counts from the button's.
    ornament.area = Rect::At(button_.GetPosition() + settings.GetPoint(prefix + "Print*"),
                             settings.GetSize(prefix + "Size*", {16, 16}));
    LoadSysPicture(ornament.picture, settings.GetString(prefix + "FileName", "ta_scene_bt1"));
    ReserveBackground(ornament.area.GetSize(), number);
  }
}

void COverlayButton::Print() {
  // The store restores its slots upwards, so drawing goes downwards.
  for (int number = static_cast<int>(ornaments_.size()); number >= 1; --number) {
    const auto& [area, picture] = ornaments_[number - 1];
    SaveBackground(area, number);
    picture.Put(area.Origin(), Rect::At({}, area.GetSize()), true);
  }
  // Saved last, so slot 0 also holds any ornament pixels under the button; the higher slots then
  // bring back what lay under those.
  SaveBackground(button_.GetRect());
  button_.Print();
}

}  // namespace hextale
