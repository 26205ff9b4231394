/*
 * Turns the settings of a save slot into a CSaveSlotLayout, with keys resolved to numbers and
 * picture names to pointers that the drawing code can use directly. Small readers build one part
 * each, with its defaults, and the constructor at the end combines them. Parts that depend on a
 * flag stay empty when it is off. Some defaults come from parts read earlier: the thumbnail takes
 * the slot's size, and the cursor takes the thumbnail's area. The pictures are borrowed from
 * GetSystemPicture and must outlive the layout.
 */
#include "core/save/save_slot_layout.h"

#include <algorithm>
#include <string>

#include "media/graphics/picture_caches.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

using Layout = CSaveSlotLayout;

constexpr std::string_view kDefaultFont = "ta_sl_font";

// An empty name gives null, which the printing code takes as nothing to draw.
const CPicture* FindPicture(std::string_view name) {
  return name.empty() ? nullptr : &GetSystemPicture(name);
}

Layout::Decal ReadDecal(const CSettingsView& settings, std::string_view fileKey,
                        std::string_view positionKeys, std::string_view defaultName = {}) {
  return {FindPicture(settings.GetString(fileKey, defaultName)), settings.GetPoint(positionKeys)};
}

// The prefix selects a family of keys, so "saveTime" reads saveTimePrint*, saveTimeFontSize* and
// saveTimeFontNextX. Without the last one the advance is the digit's width, and the digits stand
// edge to edge.
Layout::Digits ReadDigits(const CSettingsView& settings, const std::string& prefix,
                          std::string_view fileKey, Size defaultSize) {
  const Layout::Decal font = ReadDecal(settings, fileKey, prefix + "Print*", kDefaultFont);
  const Size size = settings.GetSize(prefix + "FontSize*", defaultSize);
  return {{.font = font.picture,
           .digitSize = size,
           .advance = settings.GetInt(prefix + "FontNextX", size.w),
           .zeroFill = true},
          font.at};
}

Layout::Digits ReadSpecialNumber(const CSettingsView& settings) {
  Layout::Digits digits =
      ReadDigits(settings, "specialNumber", "fileNameSpecialNumberFont", {16, 16});
  // ReadDigits turns zero filling on for dates and times. Here it goes off again, so that a 7 in
  // two places does not become 07.
  digits.font.digits = settings.GetInt("specialNumberKeta", 2);
  digits.font.zeroFill = false;
  return digits;
}

Layout::AddedPicture ReadAddedPicture(const CSettingsView& settings) {
  Layout::AddedPicture added{
      .decal = ReadDecal(settings, "fileNameAddPic", "addPicPrint*", kDefaultFont),
      .cell = settings.GetSize("addPicSize*", {16, 16}),
      .needsLimit = settings.GetFlag("addPicWithSpecialFlag")};
  if (settings.GetFlag("addPicMultiFlag")) {
    // PrintSpecialNumber divides by this value, so it must be at least 1. Without the multi flag
    // it stays empty, and the first cell is drawn for every number.
    added.cellsPerRow = std::max(settings.GetInt("addPicMultiNumberX", 1), 1);
  }
  return added;
}

Layout::Comment ReadComment(const CSettingsView& settings) {
  return {settings.GetPoint("commentPrint*"),
          {.size = settings.GetInt("commentFontSize", 12),
           .color = settings.GetRgb("commentColor*", {255, 255, 255}),
           .spacing = settings.GetInt("commentSpaceX", 1),
           .shadowColor = settings.GetInt("commentColorShade", 0)}};
}

Layout::Cursor ReadCursor(const CSettingsView& settings, const Rect& thumbnail) {
  Layout::Cursor cursor{.style = settings.GetInt("selectPrintMode", Layout::kBoxCursor),
                        .area = Rect::At(settings.GetPoint("selectPrint*", thumbnail.Origin()),
                                         settings.GetSize("selectSize*", thumbnail.GetSize())),
                        .color = settings.GetRgb("selectColor*", {230, 0, 255}),
                        .percent = settings.GetInt("selectPercent", 50)};
  std::string name = settings.GetString("fileNameSelectPic");
  // PrintCursor draws this picture whenever it is not null, without looking at the style, so it
  // must stay null for the other styles. The same holds for the sheets below.
  if (cursor.style == Layout::kPictureCursor) cursor.picture = FindPicture(name);
  if (cursor.style != Layout::kAnimatedCursor) return cursor;

  // Each sheet defaults to the one before it.
  const std::string kinds[kSlotCursorCount] = {"Save", "Load", "Overwrite"};
  for (int i = 0; i < kSlotCursorCount; ++i) {
    // The name carries over from one kind to the next. With "a" as the select picture and only a
    // load cursor "b" set, saving uses "a" while loading and overwriting use "b".
    name = settings.GetString("fileName" + kinds[i] + "Cursor", name);
    const AnimeSetup waiting = ReadAnimeSetup(settings, kinds[i] + "Anime*");
    // The animation after the click falls back on the one before it.
    cursor.animations[i] = {FindPicture(name), waiting,
                            ReadAnimeSetup(settings, kinds[i] + "Anime*2", waiting)};
  }
  return cursor;
}

Size ReadThumbnailSize(const CSettingsView& settings, Size slot) {
  return {settings.GetInt("picSizeX", slot.w, 1, kScreenWidth),
          settings.GetInt("picSizeY", slot.h, 1, kScreenHeight)};
}

}  // namespace

// Members are initialized in the order of their declaration in the struct, whatever the order
// here. `size` must stay declared before `thumbnail`, and `thumbnail` before `cursor`, because
// each is read by the next.
CSaveSlotLayout::CSaveSlotLayout(const CSettingsView& settings)
    : size(settings.GetSize("areaSize*", {132, 100})),
      thumbnail(Rect::At(settings.GetPoint("picPrint*"), ReadThumbnailSize(settings, size))),
      thumbnailAsLuminosity(settings.GetInt("picPrintType") == 1),
      printsGameYear(settings.GetFlag("gameYearPrintFlag")),
      printsGameDate(settings.GetFlag("gameDatePrintFlag")),
      specialNumberLimit(settings.GetInt("specialNumberPrintLimit", -1)),
      errorMark(ReadDecal(settings, "fileNameError", "errorPrint*")),
      badMark(ReadDecal(settings, "fileNameBad", "badPrint*")),
      oldMark(ReadDecal(settings, "fileNameOld", "oldPrint*")),
      cursor(ReadCursor(settings, thumbnail)) {
  if (settings.GetFlag("basePrintFlag")) {
    base.picture = FindPicture(settings.GetString("filenameLoadBase"));
  }
  // The save time is the one optional part that shows unless the settings turn it off.
  if (settings.GetFlag("saveTimePrintFlag", true)) {
    saveTime = ReadDigits(settings, "saveTime", "fileNameSaveTimeFont", {10, 10});
  }
  // Year and date share one font and position, so either flag is enough to need them.
  if (printsGameYear || printsGameDate) {
    gameTime = ReadDigits(settings, "gameTime", "fileNameGameTimeFont", {10, 10});
  }
  if (settings.GetFlag("specialNumberPrintFlag")) specialNumber = ReadSpecialNumber(settings);
  if (settings.GetFlag("addPicPrintFlag")) addedPicture = ReadAddedPicture(settings);
  if (settings.GetFlag("commentPrintFlag")) comment = ReadComment(settings);
}

}  // namespace hextale
