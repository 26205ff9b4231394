/*
 * Writes the save and load screens, which share the look of their slots. The slot pictures,
 * cursors and marks go into the common "dataFile" list, with places counted from a slot's own
 * corner; each screen then adds its backdrop, footer and grid to a list of its own.
 * WriteSlotScreen returns that list so that the caller can append the sounds that differ.
 */
#include <fmt/core.h>

#include "sample/art/ornaments.h"
#include "sample/sample.h"
#include "sample/sound/sounds.h"
#include "sample/system/system_screens.h"
#include "sample/widgets/screen_widgets.h"

namespace hextale {
namespace {

using namespace art;

constexpr Rect kSlot{0, 0, 172, 144};
constexpr Rect kThumbnail{20, 12, 132, 100};
constexpr Size kDigit{9, 16};
constexpr Point kSaveTimeAt{14, 118};
// Lies across the middle of the thumbnail: 12 + 36 + 28 / 2 = 62 is also the thumbnail's centre.
constexpr Rect kMark{kThumbnail.x, kThumbnail.y + 36, kThumbnail.w, 28};
constexpr int kCursorPatterns = 4;

Canvas MakeEmptySlot() {
  Canvas slot(kSlot.GetSize());
  slot.Draw(CutBox(Inset(kSlot, 2), 10), Paint::Vertical(0, kSlot.h, {kNavy, kNight}),
            kGold.Faded(0.55), 1.5);
  // The well and the word "Empty" sit exactly where the settings place the picture of a saved
  // game.
  DrawPanel(slot, Inset(kThumbnail, -2), PanelStyle::kWell);
  slot.Stroke(Hexagon(CenterOf(kThumbnail), 42), kSky.Faded(0.18), 2);
  slot.Label(CenterOf(kThumbnail), "Empty", {.size = 15, .color = kSteel.Faded(0.6)});
  return slot;
}

/// A frame whose glow swells from row to row, with a tag that says what a click does. The second
/// column, for after the click, is lit up.
Canvas MakeCursorSheet(std::string_view action, Color tagColor) {
  constexpr Rect kTag{36, 86, 100, 24};
  // Two columns of four rows, 344 by 576 pixels: the column tells whether the slot was clicked,
  // the row is the step of the animation.
  Canvas sheet({2 * kSlot.w, kCursorPatterns * kSlot.h});
  for (int pattern = 0; pattern < kCursorPatterns; ++pattern) {
    for (const int clicked : {0, 1}) {
      // Moves the origin to one cell for as long as it lives, so the lines below can draw in slot
      // coordinates. It needs its name: a temporary would be gone before the first of them.
      const Canvas::Scope cell = sheet.Place({clicked * kSlot.w, pattern * kSlot.h});
      // Before the click the glow rises from 0 to 0.12; after it, a brighter one falls from 0.5 to
      // 0.14, like a flash that dies away.
      const Color glow = clicked ? kCream.Faded(0.5 - 0.12 * pattern) : kGold.Faded(0.04 * pattern);
      sheet.Draw(CutBox(Inset(kSlot, 2), 10), glow, kGold.Lighter(0.15 * pattern), 3);
      sheet.Draw(CutBox(kTag, 10), tagColor, kCream, 1.5);
      sheet.Label(CenterOf(kTag), action, {.size = 14});
    }
  }
  return sheet;
}

void AddCursor(Sample& sample, std::string_view kind, std::string_view action, Color tagColor) {
  // The kind goes into the file name and the keys alike: "load" gives slot_cursor_load and
  // loadAnimePattern. It has to be spelled as the engine's keys are.
  const std::string picture = fmt::format("slot_cursor_{}", kind);
  MakeCursorSheet(action, tagColor).SaveMasked(sample, "sys\\" + picture);
  // The first type belongs to the waiting cursor, which swings back and forth; the one with a 2 at
  // its end belongs to the clicked column, which runs through once.
  constexpr int kPingPong = 3;
  constexpr int kOnce = 2;
  sample.Settings("dataFile")
      .Set(fmt::format("fileName{}Cursor", kind), picture)
      .Set(fmt::format("{}AnimePattern", kind), kCursorPatterns)
      .Set(fmt::format("{}AnimeType", kind), kPingPong)
      .Set(fmt::format("{}AnimeSpeed", kind), 3)
      .Set(fmt::format("{}AnimeType2", kind), kOnce)
      .Set(fmt::format("{}AnimeSpeed2", kind), 1);
}

void AddMark(Sample& sample, std::string_view kind, std::string_view text, Color color) {
  const std::string picture = fmt::format("slot_mark_{}", kind);
  Canvas mark(kMark.GetSize());
  mark.Cover(color);
  mark.Label(CenterOf(mark.GetRect()), text, {.size = 14, .maxWidth = kMark.w - 16.0});
  mark.SaveMasked(sample, "sys\\" + picture);
  sample.Settings("dataFile")
      .Set(fmt::format("fileName{}", kind), picture)
      .Set(fmt::format("{}Print*", kind), kMark.Origin());
}

void WriteSlotLayout(Sample& sample) {
  MakeEmptySlot().SaveMasked(sample, "sys\\slot_base");
  // The strip needs the colon and the slash besides the digits because it prints a date and time.
  MakeDigitStrip(kDigit, {kCream}, "0123456789:/").SaveMasked(sample, "sys\\slot_digits");
  sample.Settings("dataFile")
      .Set("saveHeaderName", "HEXTALE")
      .Set("highVersion", 1)
      .Set("areaSize*", kSlot.GetSize())
      .Set("basePrintFlag", 1)
      .Set("filenameLoadBase", "slot_base")
      .Set("picPrint*", kThumbnail.Origin())
      .Set("picSize*", kThumbnail.GetSize())
      .Set("fileNameSaveTimeFont", "slot_digits")
      .Set("saveTimeFontSize*", kDigit)
      .Set("saveTimePrint*", kSaveTimeAt)
      .Set("selectPrintMode", 2)
      .Set("selectPrint*", kSlot.Origin())
      .Set("selectSize*", kSlot.GetSize());
  AddCursor(sample, "save", "Save here", kLeaf);
  AddCursor(sample, "load", "Load", kRoyal);
  AddCursor(sample, "overwrite", "Replace", kCrimson);
  AddMark(sample, "error", "Newer version", kCrimson);
  AddMark(sample, "bad", "Cannot be loaded", kCrimson);
  AddMark(sample, "old", "Older version", kWood);
}

ListBuilder& WriteSlotScreen(Sample& sample, std::string_view list, std::string_view title,
                             Scenery scenery) {
  MakeBackdrop(title, scenery).SaveJpeg(sample, fmt::format("sys\\{}_bg", list));
  AddPageFooter(sample, list);
  // Slots are 172 + 12 = 184 pixels apart across and 144 + 10 = 154 down. The click time is the
  // number of patterns, so that the clicked column can play to its end at speed 1 before the
  // screen goes on.
  return sample.Settings(list)
      .Set("print*", Point{38, 76})
      .Set("next*", Point{kSlot.w + 12, kSlot.h + 10})
      .Set("clickTime", kCursorPatterns);
}

}  // namespace

void WriteSaveAndLoadScreens(Sample& sample) {
  // Without this, a load would not start the panels that run beside the battle map.
  sample.Settings("game").Set("useExtClass", 1);
  WriteSlotLayout(sample);
  WriteSlotScreen(sample, "load", "Load", Scenery::kMeadowRoad)
      .Set("loadSound", SoundSetting(kSoundLoad));
  WriteSlotScreen(sample, "save", "Save", Scenery::kNightCamp)
      .Set("saveSound", SoundSetting(kSoundSave))
      .Set("warningSound", SoundSetting(kSoundWarning));
  // Only saving can replace a game, so the load screen gets no such question.
  AddConfirmDialog(sample, "save", "Replace this saved game?", "Replace", "Keep");
}

}  // namespace hextale
