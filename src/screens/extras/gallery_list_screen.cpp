/*
 * Shows one character's entries as pages of thumbnails, follows the mouse over them and opens the
 * one clicked. A derived class says which entries are seen, how they look and what opening does,
 * and starts a list with Show. Without a back script a loaded page is painted once and captured as
 * the background, so later frames only restore and redraw the cursor; with one, Print paints the
 * page each time. After a click the pick blinks, and Open runs when the blinking ends.
 */
#include "screens/extras/gallery_list_screen.h"

#include <algorithm>

#include "core/engine/common_game.h"
#include "media/graphics/picture_caches.h"
#include "media/graphics/screen.h"
#include "widgets/drawing.h"

namespace hextale {
namespace {

constexpr int kMaxCellsInLine = 100;
// Counted in frames that reach the end of FollowMouse, so the first three on a fresh page report
// `settled` as false and the fourth is the first to report true.
constexpr int kSettleFrames = 3;
constexpr int kOpaqueCover = 2;

}  // namespace

// Setup holds string views, and some, such as defaultBackground and pianoKey, are read long after
// construction, so their text must outlive the screen. LoadSettings comes first because ReadLayout
// and the readers after it take their values from settings_.
GalleryListScreen::GalleryListScreen(CCommonGame& game, const Setup& setup)
    : CModeBase(game, setup.mode), setup_(setup) {
  LoadSettings(setup.settingsName);
  returnMode_ = setup.returnMode;
  ReadBackScriptSettings();
  ReadBgmSettings(setup.defaultBgm);
  ReadFadeSettings();
  ReadVoiceSettings();
  ReadLayout();
  // Needs ReadLayout first, since the cursor's place and size fall back on thumbnailOffset_ and
  // cellSize_.
  ReadCursor();
  ReadDecorations();
  CreateBackButton();
  CreateUpDownButtons();
}

void GalleryListScreen::ReadLayout() {
  const Point step = settings_.GetPoint("next*", {166, 124});
  grid_ = {.origin = settings_.GetPoint("print*", {85, 113}),
           .step = {std::max(step.x, 1), std::max(step.y, 1)},
           .columns = settings_.GetInt("blockNumberX", 4, 1, kMaxCellsInLine)};
  // The size of this vector is the number of cells on a page, 12 with the default 4 by 3.
  // GetPageCount divides by it and GalleryGrid::At by the columns, so neither may be 0.
  thumbnails_.resize(grid_.columns * settings_.GetInt("blockNumberY", 3, 1, kMaxCellsInLine));
  cellSize_ = settings_.GetSize("size*", {133, 100});
  thumbnailOffset_ = settings_.GetPoint("picPrint*");
  thumbnailsTransparent_ = settings_.GetFlag("miniPicTransFlag");
  unseenPercent_ = settings_.GetInt("picMustPrintPercent");
}

void GalleryListScreen::ReadCursor() {
  cursorArea_ =
      Rect::At(settings_.GetPoint("cursorPrint*", thumbnailOffset_),
               settings_.GetSize("cursprSize*", settings_.GetSize("picSize*", cellSize_)));
  cursor_ = {.mode = settings_.GetInt("selectPrintMode", GalleryCursor::kBox),
             .color = settings_.GetRgb("cursorColor*", {230, 0, 50}),
             .percent = settings_.GetInt("selectPercent", 50),
             .printType = settings_.GetInt("cursorPrintType", GalleryCursor::kTransparent)};
  if (cursor_.mode == GalleryCursor::kPicture) {
    cursor_.picture = &GetSystemPicture(settings_.GetString("fileNameCursor", "ta_cg_cur"));
  }
}

void GalleryListScreen::ReadDecorations() {
  if (const int cover = settings_.GetInt("futaPrintFlag", 1); cover != 0) {
    cover_ = &GetSystemPicture(settings_.GetString("fileNameFuta", "ta_futa1"));
    coverTransparent_ = cover != kOpaqueCover || !setup_.coverCanBeOpaque;
  }
  if (settings_.GetFlag("addPicFlag")) {
    LoadSysPicture(titles_, settings_.GetString("filenameAdd", setup_.defaultTitles));
  }
  if (settings_.GetFlag("totalPercentPrintFlag", true)) {
    const Size digit = settings_.GetSize("totalPercentFontSize*", kGalleryDigitSize);
    percent_ = {GetSystemPicture(settings_.GetString("fileNameTotalPercent", "ta_font_cg1")),
                settings_.GetPoint("totalPercentPrint*", {688, 25}), digit,
                settings_.GetInt("totalPercentFontNextX", digit.w), /*withSign=*/true};
  }
  // The whole page is drawn afresh whenever its number is, so there is nothing to erase.
  pagePrinter_.emplace(settings_, /*background=*/nullptr, setup_.defaultPageFont);
}

// The contents go in before LoadPage, whose clamp depends on entryCount. The buttons get page_
// rather than the page asked for, which may have been out of range.
void GalleryListScreen::Show(const Contents& contents, int page) {
  game_.ResetFrameTime();
  contents_ = contents;
  LoadPage(page);
  buttonGroup_.SetPageMax(GetPageCount());
  buttonGroup_.SetPage(page_);
  PrepareButtonGroup();
  pick_.Hover(kNoGalleryItem);
}

int GalleryListScreen::GetPageCount() const {
  // An empty list still has one page. With 12 cells, 12 entries give 11 / 12 + 1 = 1 page and 13
  // give 12 / 12 + 1 = 2.
  return std::max(contents_.entryCount - 1, 0) / GetCellsPerPage() + 1;
}

int GalleryListScreen::GetCellCount() const {
  return std::min(GetCellsPerPage(), contents_.entryCount - GetEntry(0));
}

void GalleryListScreen::LoadPage(int page) {
  // Set before the loop, since GetCellCount and GetEntry work from page_.
  page_ = std::clamp(page, 0, GetPageCount() - 1);
  settleFrames_ = kSettleFrames;
  for (int cell = 0; cell < GetCellCount(); ++cell) {
    const int entry = GetEntry(cell);
    const bool shows = IsSeen(entry) || unseenPercent_ != 0;
    if (!shows || !LoadSysPicture(thumbnails_[cell], GetThumbnailName(entry))) {
      // A cell that loads nothing must let go of the picture from the page shown before, or that
      // one would appear under the wrong entry.
      thumbnails_[cell].Release();
    }
  }
  RequestFullRedraw();
  if (HasBackScript()) return;
  LoadBackgroundPicture(settings_.GetString("filenameBG", setup_.defaultBackground));
  commonBack_.PutWhole({}, /*transparent=*/false);
  PrintPage();
  commonBack_.CaptureScreen();
}

int GalleryListScreen::Calc() {
  // While the pick blinks, neither buttons nor mouse are read, so it stays put until the last
  // frame opens it.
  if (pick_.IsBlinking()) return pick_.CountDown() ? Open(GetEntry(pick_.GetItem())) : kNoMode;

  const ButtonCode code = buttonGroup_.Calc(input_);
  const int value = HandleButtonCode(code);
  if (value == CBackUpDownButtons::kBack) return ExitMode(returnMode_);
  if (IsDecided(code)) {
    LoadPage(buttonGroup_.GetPage());
    pick_.Hover(kNoGalleryItem);
  } else if (!IsBeingPushed(code)) {
    FollowMouse();
  }
  return kNoMode;
}

void GalleryListScreen::FollowMouse() {
  const int cell = FindCellAt(mouse_.GetPosition());
  const bool onCell = cell != kNoGalleryItem;
  // Hover clears any countdown, so it has to come before Choose.
  const bool changed = pick_.Hover(cell);
  if (onCell && mouse_.IsClicked(kLeftButton)) {
    pick_.Choose();
    game_.PlaySettingSound(settings_.GetInt("selectSound", 1));
    return;
  }
  const bool settled = settleFrames_ == 0;
  if (!settled) --settleFrames_;
  if (settled && changed && onCell && settings_.GetFlag(setup_.pianoKey)) game_.PlayNoteSound(cell);
  OnHover(onCell ? GetEntry(cell) : kNoGalleryItem, changed, settled);
}

int GalleryListScreen::FindCellAt(Point point) const {
  // Limited to the step so that neighbouring cells can't both claim a point: cells 133 wide set
  // 120 apart react over 120 only.
  const Size sensitive{std::min(cellSize_.w, grid_.step.x), std::min(cellSize_.h, grid_.step.y)};
  for (int cell = 0; cell < GetCellCount(); ++cell) {
    if (Rect::At(grid_.At(cell), sensitive).Contains(point) && IsSeen(GetEntry(cell))) return cell;
  }
  return kNoGalleryItem;
}

void GalleryListScreen::Print() {
  PrintBackground();
  if (HasBackScript()) PrintPage();
  buttonGroup_.Print();
  // The cells are part of the background, so all that changes is the cursor. The old one goes
  // first, since it may overlap the new one.
  for (int cell = 0; cell < GetCellCount() && !IsFullRedraw(); ++cell) {
    if (pick_.NeedsPrint(cell)) PrepareArea(cursorArea_.Moved(grid_.At(cell)), &commonBack_);
  }
  if (const int cell = pick_.GetItem(); cell != kNoGalleryItem) {
    if (pick_.IsLit(cell) && pick_.NeedsPrint(cell))
      cursor_.Print(cursorArea_.Moved(grid_.At(cell)));
  }
  pick_.MarkPrinted();
}

void GalleryListScreen::PrintPage() const {
  for (int cell = 0; cell < GetCellCount(); ++cell) PrintCell(cell);
  percent_.Print(contents_.percent);
  PrintTitle();
  pagePrinter_->Print(page_ + 1, GetPageCount());
}

void GalleryListScreen::PrintCell(int cell) const {
  const Point at = grid_.At(cell);
  if (cover_) cover_->PutWhole(at, coverTransparent_);
  if (IsSeen(GetEntry(cell))) {
    thumbnails_[cell].PutWhole(at + thumbnailOffset_, thumbnailsTransparent_);
  } else {
    PrintDimmed(thumbnails_[cell], at + thumbnailOffset_);
  }
  PrintCaption(GetEntry(cell), at);
}

void GalleryListScreen::PrintDimmed(const CPicture& thumbnail, Point at) const {
  const Rect whole = thumbnail.GetRect();
  // Below 0 means grey, and above 0 is the strength of the blend; at 0 LoadPage has left the cell
  // without a picture.
  if (unseenPercent_ < 0) {
    thumbnail.PutMonochrome(at, whole, thumbnailsTransparent_ && setup_.greyCanBeTransparent);
  } else if (thumbnailsTransparent_) {
    thumbnail.PutTranslucent(at, whole, unseenPercent_);
  } else {
    thumbnail.PutOpaqueTranslucent(at, whole, unseenPercent_);
  }
}

void GalleryListScreen::PrintTitle() const {
  const Point at = settings_.GetPoint("addPicPrint*", {217, 26});
  const Size size = settings_.GetSize("addPicSize*", {355, 22});
  // The titles sit in a sheet, one cell per character. With 2 columns and cells of 355 by 22,
  // character 3 is in column 1, row 1, and is cut out at (355, 22).
  const GalleryGrid sheet{.step = {size.w, size.h},
                          .columns = std::max(settings_.GetInt("addPicSrcNumX", 1), 1)};
  const Rect cell = Rect::At(sheet.At(contents_.chara), size);
  if (const int percent = settings_.GetInt("addPicPrintPercent"); percent == 0) {
    titles_.Put(at, cell, /*transparent=*/false);
  } else {
    PutWithAlpha(titles_, at, cell, percent);
  }
}

}  // namespace hextale
