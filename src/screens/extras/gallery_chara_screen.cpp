/*
 * Runs a gallery's character choice: the constructor reads the layout from the settings, Init
 * prepares the pictures and the background, and then Calc and Print work on a shared pick_. Calc
 * moves the pick with the mouse and, after a click, lets it blink before the list opens. Print
 * redraws just the items that pick_ asks for, then marks them as printed. Positions, item size and
 * picture mode tie the drawing and the hit test together, so both see an item in the same place.
 */
#include "screens/extras/gallery_chara_screen.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/engine/common_game.h"
#include "media/graphics/picture_caches.h"
#include "widgets/drawing.h"

namespace hextale {
namespace {

constexpr int kChoiceSound = 3;

PercentDisplay ReadPercentDisplay(const CSettingsView& settings, const std::string& prefix,
                                  std::string_view fontKey) {
  // Digits stand side by side unless NextX says otherwise, as its default is the width of one
  // digit.
  const Size digit = settings.GetSize(prefix + "Size*", kGalleryDigitSize);
  return {GetSystemPicture(settings.GetString(fontKey, "ta_font_cgm1")),
          settings.GetPoint(prefix + "Print*"), digit, settings.GetInt(prefix + "NextX", digit.w),
          settings.GetFlag(prefix + "PercentFlag", true)};
}

}  // namespace

// setup_ holds views of its texts, not copies, and Init reads some of them later, so the texts
// must outlive the screen.
GalleryCharaScreen::GalleryCharaScreen(CCommonGame& game, const Setup& setup)
    : CModeBase(game, setup.mode), setup_(setup) {
  LoadSettings(setup.settingsName);
  ReadBackScriptSettings();
  ReadBgmSettings();
  ReadFadeSettings();
  ReadVoiceSettings();
  ReadLayout();
  ReadCursor();
  ReadPercentDisplays();
  CreateBackButton();
}

void GalleryCharaScreen::ReadLayout() {
  pictureMode_ = settings_.GetInt("pictureMode", kNoCells);
  // The shape is taken from the lit cell, so without lit cells the whole rectangle counts.
  hitsByShape_ = HasLitCells() && settings_.GetFlag("checkOnByPicFlag");
  itemSize_ = settings_.GetSize("size*", setup_.defaultItemSize);
  // With both kinds of cells, each character takes two rows of the sheet, the normal cell above
  // the lit one. For items 50 high, the sheet then steps down by 100.
  const int rowsPerCell = pictureMode_ == kNormalAndLitCells ? 2 : 1;
  sheet_ = {.step = {itemSize_.w, itemSize_.h * rowsPerCell},
            .columns = std::max(settings_.GetInt("picNumberX", GetCharaCount()), 1)};
  // By default the items form a single row, each one item width from the last. A column count
  // below 1 in the settings becomes 1.
  grid_ = {.origin = settings_.GetPoint("base*"),
           .step = settings_.GetPoint("baseNext*", {itemSize_.w, 0}),
           .columns = std::max(settings_.GetInt("numberX", GetCharaCount()), 1)};
  for (int chara = 0; chara < GetCharaCount(); ++chara) positions_.push_back(grid_.At(chara));
}

// Works on the positions that ReadLayout has filled in; an item without a setting keeps its place
// in the grid. The range is cut to the characters that exist, so first and last may lie outside
// it.
void GalleryCharaScreen::ReadCustomPositions(int first, int last) {
  if (!settings_.GetFlag("customPrintFlag")) return;
  for (int item = std::max(first, 1); item <= std::min(last, GetCharaCount()); ++item) {
    Point& position = positions_[item - 1];
    position = settings_.GetPoint(fmt::format("print*{}", item), position);
  }
}

void GalleryCharaScreen::ReadCursor() {
  cursor_ = {.mode = settings_.GetInt("cursorMode", GalleryCursor::kBox),
             .color = settings_.GetRgb("cursorColor*", {128, 0, 255}),
             .percent = settings_.GetInt("cursorPercent", 50),
             .printType = settings_.GetInt("cursorPrintType", GalleryCursor::kTranslucent)};
  // Modes up to the gallery's highest are folded into kPicture, so that later code has one value
  // to check. Other modes keep their number and load no picture.
  if (cursor_.mode < GalleryCursor::kPicture || cursor_.mode > setup_.highestCursorMode) return;
  cursor_.mode = GalleryCursor::kPicture;
  cursor_.picture = &GetSystemPicture(settings_.GetString("filenameCursor", "ta_cgm_cur"));
}

void GalleryCharaScreen::ReadPercentDisplays() {
  if (settings_.GetFlag("totalPercentPrintFlag", true)) {
    totalPercent_ = ReadPercentDisplay(settings_, "totalPercent", "fileNameTotalPercentPic");
  }
  if (settings_.GetFlag("charaPercentPrintFlag", true)) {
    charaPercent_ = ReadPercentDisplay(settings_, "percent", "fileNamePercentPic");
  }
}

void GalleryCharaScreen::Init() {
  game_.ResetFrameTime();
  PrepareButtonGroup();
  // No item may still be lit from an earlier visit.
  pick_.Hover(kNoGalleryItem);
  if (pictureMode_ != kNoCells) {
    LoadSysPicture(commonParts_, settings_.GetString(setup_.sheetKey, setup_.defaultSheet));
  }
  // A back script supplies the background itself, so nothing is drawn into one here.
  if (HasBackScript()) return;
  LoadBackgroundPicture(settings_.GetString("filenameBG", setup_.defaultBackground));
  commonBack_.PutWhole({}, /*transparent=*/false);
  for (int chara = 0; chara < GetCharaCount(); ++chara) PrintFixedPart(chara);
  PrintTotalPercent();
  // Captures what has just been drawn as the background, so the fixed parts and the total need no
  // drawing in each frame. It has to come after them.
  commonBack_.CaptureScreen();
}

int GalleryCharaScreen::Calc() {
  // While the chosen item blinks, neither the mouse nor the buttons are looked at, so the choice
  // cannot change before its list opens.
  if (pick_.IsBlinking()) return pick_.CountDown() ? OpenList() : kNoMode;

  const ButtonCode code = buttonGroup_.Calc(input_);
  if (HandleButtonCode(code) == CBackUpDownButtons::kBack) return ExitMode(kModeOmake);
  // A button that is held down keeps the items beneath it from reacting.
  if (IsBeingPushed(code)) return kNoMode;

  pick_.Hover(FindItemAt(mouse_.GetPosition()));
  if (mouse_.IsClicked(kLeftButton) && pick_.GetItem() != kNoGalleryItem) {
    pick_.Choose();
    game_.PlaySystemSe(kChoiceSound);
  }
  return kNoMode;
}

int GalleryCharaScreen::FindItemAt(Point point) const {
  for (int chara = 0; chara < GetCharaCount(); ++chara) {
    if (!GetItemRect(chara).Contains(point)) continue;
    // Moves the point from the screen into the sheet: with the item at (200, 100) and its lit cell
    // at (100, 50), a mouse at (210, 105) tests the sheet at (110, 55). A miss goes on to the
    // later characters, whose rectangles may overlap this one; of several hits the lowest number
    // wins.
    const Point inSheet = GetCell(chara, /*lit=*/true).Origin() + point - positions_[chara];
    if (!hitsByShape_ || commonParts_.HitTest(inSheet)) return chara;
  }
  return kNoGalleryItem;
}

int GalleryCharaScreen::OpenList() {
  // The list has to know its character before the mode changes.
  SelectChara(pick_.GetItem());
  game_.SetReturnModeOf(setup_.listMode, GetModeNumber());
  game_.ResetFrameTime();
  return ExitMode(setup_.listMode);
}

void GalleryCharaScreen::Print() {
  PrintBackground();
  // Without a back script the total is already part of the captured background.
  if (HasBackScript() && setup_.showsTotalOverBackScript) PrintTotalPercent();
  buttonGroup_.Print();
  for (int chara = 0; chara < GetCharaCount(); ++chara) {
    if (!pick_.NeedsPrint(chara)) continue;
    // The normal state goes first even for a lit item, which is then drawn over it.
    PrintItem(chara, /*lit=*/false);
    if (pick_.IsLit(chara)) PrintItem(chara, /*lit=*/true);
  }
  pick_.MarkPrinted();
}

void GalleryCharaScreen::PrintFixedPart(int chara) {
  if (pictureMode_ == kNormalCells) PrintCell(chara, /*lit=*/false);
}

void GalleryCharaScreen::PrintItem(int chara, bool lit) {
  PrepareArea(GetItemRect(chara), GetWidgetBackground());
  const bool hasNormalCells = pictureMode_ == kNormalCells || pictureMode_ == kNormalAndLitCells;
  // With lit cells alone, an item that is not lit shows just the background and its percentage.
  // With normal cells alone, a lit item uses the same cell, and the extras and the cursor set it
  // apart.
  if (hasNormalCells || (lit && HasLitCells())) PrintCell(chara, lit);
  PrintCharaPercent(chara);
  if (!lit) return;
  PrintLitExtras(chara);
  cursor_.Print(GetItemRect(chara));
}

Rect GalleryCharaScreen::GetCell(int chara, bool lit) const {
  // Where the sheet holds lit cells only, they lie in the upper row, so nothing is added.
  const bool inLowerRow = lit && pictureMode_ == kNormalAndLitCells;
  return Rect::At(sheet_.At(chara) + Point{0, inLowerRow ? itemSize_.h : 0}, itemSize_);
}

void GalleryCharaScreen::PrintCell(int chara, bool lit) const {
  commonParts_.Put(positions_[chara], GetCell(chara, lit), /*transparent=*/true);
}

void GalleryCharaScreen::PrintCharaPercent(int chara) const {
  charaPercent_.Print(GetCharaPercent(chara), positions_[chara]);
}

}  // namespace hextale
