/*
 * Paints buttons and enters them in a sample's settings. DrawButton paints one look with the
 * colours from PlateFor, and MakeButtonSheet sets all the looks side by side in one picture.
 * AddButton with a label makes such a sheet and passes it to the other AddButton, which saves the
 * picture and writes the settings that point to it.
 */
#include "sample/art/buttons.h"

#include <fmt/core.h>

#include <algorithm>

#include "sample/sample.h"
#include "sample/sound/sounds.h"

namespace hextale::art {
namespace {

// Has to match the number of values in ButtonLook, since MakeButtonSheet turns 0 to 3 into looks;
// their order is the order in the sheet.
constexpr int kLookCount = 4;
constexpr int kClickFrames = 3;

struct Plate {
  Color top;
  Color bottom;
  Color rim;
  Color text;
};

Plate PlateFor(ButtonLook look, Color color) {
  switch (look) {
    case ButtonLook::kNormal:
      return {color, color.Darker(0.45), kGold, kCream};
    case ButtonLook::kCursorOn:
      return {kGold.Lighter(0.5), kGold, kCream, kInk};
    case ButtonLook::kPushed:
      return {kGold.Darker(0.25), kGold, kCream, kInk};
    case ButtonLook::kDisabled:
      // Leaves for the return below, which also serves a value outside the enum. Like the other
      // special looks, it ignores `color`.
      break;
  }
  return {kStone.Darker(0.6), kStone.Darker(0.7), kStone.Darker(0.35), kStone.Darker(0.1)};
}

}  // namespace

void DrawButton(Canvas& canvas, const Rect& area, std::string_view label, ButtonLook look,
                Color color) {
  const Plate plate = PlateFor(look, color);
  const Rect face = Inset(area, 1);
  // The corners take at most half the height and a quarter of the width: a face of 98 by 28 gets
  // min(14, 24.5, 22) = 14.
  const double cut = std::min({face.h / 2.0, face.w / 4.0, 22.0});
  canvas.Draw(CutBox(face, cut),
              Paint::Vertical(face.y, face.y + face.h, {plate.top, plate.bottom}), plate.rim,
              area.h < 28 ? 1.3 : 2);
  if (area.h >= 32) canvas.Stroke(CutBox(Inset(face, 3), cut - 3), kWhite.Faded(0.14), 1);
  const Spot center = CenterOf(area) + Spot(0, look == ButtonLook::kPushed ? 1 : 0);
  // The smallest of three sizes wins: low buttons are held by the first, middling ones by the
  // second, large ones by 24. A height of 30 gives min(18.6, 15.4, 24) = 15.4.
  canvas.Label(center, label,
               {.size = std::min({area.h * 0.62, 7 + area.h * 0.28, 24.0}),
                .color = plate.text,
                .maxWidth = face.w - cut - 4});
}

Canvas MakeButtonSheet(Size size, std::string_view label, Color color) {
  Canvas sheet({size.w * kLookCount, size.h});
  for (int look = 0; look < kLookCount; ++look) {
    DrawButton(sheet, Rect::At({look * size.w, 0}, size), label, static_cast<ButtonLook>(look),
               color);
  }
  return sheet;
}

void AddButton(Sample& sample, std::string_view list, std::string_view prefix, const Rect& area,
               std::string_view label, Color color) {
  AddButton(sample, list, prefix, area, MakeButtonSheet(area.GetSize(), label, color));
}

void AddButton(Sample& sample, std::string_view list, std::string_view prefix, const Rect& area,
               const Canvas& sheet) {
  // The list is part of the name, so that the same prefix in two lists does not overwrite a
  // picture. The setting holds the name without the sys folder.
  const std::string picture = fmt::format("{}_{}", list, prefix);
  sheet.SaveMasked(sample, "sys\\" + picture);
  const std::string key(prefix);
  // The sizes are those of a single look, not of the whole sheet, which MakeButtonSheet makes four
  // times as wide.
  sample.Settings(list)
      .Set(key + "Filename", picture)
      .Set(key + "Print*", area.Origin())
      .Set(key + "Size*", area.GetSize())
      .Set(key + "checkSize*", area.GetSize())
      .Set(key + "ClickTime", kClickFrames)
      .Set(key + "ClickSound", SoundSetting(kSoundClick));
}

}  // namespace hextale::art
