/*
 * Draws a slot from the summary, thumbnail and layout it already holds, without touching the save
 * file. Print restores the background and then paints base, summary, damage mark and cursor, each
 * over the one before. PrintSummary and the functions it calls read `summary_` unchecked and rely
 * on Print to test it first. ResetAnimations loads the cursor counters from the layout, and
 * PrintCursor moves the one it draws forward with each call.
 */
#include "core/engine/common_game.h"
#include "core/save/save_slot.h"
#include "media/graphics/primitives.h"
#include "widgets/drawing.h"

namespace hextale {
namespace {

constexpr int kYearDigits = 4;
// The game date packs two numbers into one: 412 splits into 4 and 12 and prints as 04/12.
constexpr int kDateBase = 100;

/// Prints a row of numbers and signs from left to right.
class DigitRow {
 public:
  DigitRow(const CNumberPrinter::Setup& font, Point at) : printer_(font), at_(at) {}

  // Moves on by the full count of digits, however short the number is, so that what follows keeps
  // its place.
  DigitRow& Number(int number, int digits = 2) {
    printer_.Print(at_, number, digits);
    return Skip(digits);
  }
  DigitRow& Sign(int sign) {
    printer_.PrintDigit(at_, sign);
    return Skip(1);
  }
  DigitRow& Skip(int cells) {
    at_.x += cells * printer_.GetAdvance();
    return *this;
  }

 private:
  CNumberPrinter printer_;
  Point at_;
};

}  // namespace

// Restarts both counters of every kind, so that an animation begins at its setup's first state.
void CSaveSlot::ResetAnimations() {
  for (int kind = 0; kind < kSlotCursorCount; ++kind) {
    const CSaveSlotLayout::CursorAnimation& setup = layout_.cursor.animations[kind];
    animations_[kind] = {CAnimeCounter(setup.waiting), CAnimeCounter(setup.clicked)};
  }
}

void CSaveSlot::Print(std::optional<SlotCursor> cursor, int step) {
  PrepareArea(GetArea(), background_);
  PrintDecal(layout_.base);
  if (summary_) PrintSummary();
  if (damaged_) PrintDecal(layout_.badMark);
  if (cursor) PrintCursor(*cursor, step);
}

// A part without a picture is passed over here, so callers need not check.
void CSaveSlot::PrintDecal(const CSaveSlotLayout::Decal& decal) const {
  if (decal.picture) decal.picture->PutWhole(position_ + decal.at, /*transparent=*/true);
}

void CSaveSlot::PrintSummary() const {
  const Point at = position_ + layout_.thumbnail.Origin();
  if (layout_.thumbnailAsLuminosity) {
    thumbnail_.PutLuminosity(at, thumbnail_.GetRect(), /*swap=*/false, /*alpha=*/255);
  } else {
    thumbnail_.PutWhole(at, /*transparent=*/false);
  }
  PrintSpecialNumber();
  if (layout_.saveTime) PrintSaveTime();
  if (layout_.gameTime) PrintGameTime();
  if (const auto& comment = layout_.comment) {
    game_.GetTextPrinter().Print(position_ + comment->at, summary_->title, comment->style);
  }
  // The mark comes last so that the thumbnail and the texts do not cover it.
  PrintVersionMark();
}

void CSaveSlot::PrintSpecialNumber() const {
  const int number = summary_->specialNumber;
  const bool reachesLimit = number >= layout_.specialNumberLimit;
  const auto& added = layout_.addedPicture;
  // The picture may show for a number below the limit unless the settings bind it to the limit.
  // The digits further down always need the limit.
  if (added && added->decal.picture && (reachesLimit || !added->needsLimit)) {
    Point cell;
    if (const auto perRow = added->cellsPerRow) {
      // The number picks a cell row by row. With 4 cells of 16 by 16 in a row, number 7 is column
      // 3 of row 1, at (48, 16).
      cell = {number % *perRow * added->cell.w, number / *perRow * added->cell.h};
    }
    added->decal.picture->Put(position_ + added->decal.at, Rect::At(cell, added->cell),
                              /*transparent=*/true);
  }
  if (const auto& digits = layout_.specialNumber; digits && reachesLimit) {
    CNumberPrinter(digits->font).Print(position_ + digits->at, number);
  }
}

void CSaveSlot::PrintSaveTime() const {
  const LocalTime& time = summary_->saveTime;
  // The row takes 16 cells, as in 2000/01/02 03:04. With an advance of 10, the hour starts 110
  // pixels from the left.
  DigitRow row(layout_.saveTime->font, position_ + layout_.saveTime->at);
  row.Number(time.year, kYearDigits).Sign(CNumberPrinter::kSlash);
  row.Number(time.month).Sign(CNumberPrinter::kSlash).Number(time.day).Skip(1);
  row.Number(time.hour).Sign(CNumberPrinter::kColon).Number(time.minute);
}

void CSaveSlot::PrintGameTime() const {
  const CNumberPrinter::Setup& font = layout_.gameTime->font;
  Point at = position_ + layout_.gameTime->at;
  if (layout_.printsGameYear) {
    DigitRow(font, at).Number(summary_->gameYear, kYearDigits);
    // What follows the year is placed by the digits' width, and not by their advance.
    at.x += kYearDigits * font.digitSize.w;
    if (layout_.printsGameDate) DigitRow(font, at).Sign(CNumberPrinter::kSlash);
    // The slash's width is added here, so with digits 10 wide the slash stands at 40 and the date
    // at 50, even if the advance is 12. Without a year, the date starts at the part's own
    // position.
    at.x += font.digitSize.w;
  }
  if (!layout_.printsGameDate) return;
  const int date = summary_->gameDate;
  DigitRow(font, at).Number(date / kDateBase).Sign(CNumberPrinter::kSlash).Number(date % kDateBase);
}

void CSaveSlot::PrintVersionMark() const {
  switch (summary_->version) {
    case SaveVersion::kCompatible:
      return;
    case SaveVersion::kOld:
      return PrintDecal(layout_.oldMark);
    case SaveVersion::kTooOld:
      return PrintDecal(layout_.badMark);
    case SaveVersion::kNewer:
      // A layout without an error mark shows the bad mark instead, so that a save from a newer
      // program does not look loadable.
      return PrintDecal(layout_.errorMark.picture ? layout_.errorMark : layout_.badMark);
  }
}

void CSaveSlot::PrintCursor(SlotCursor kind, int step) {
  const CSaveSlotLayout::Cursor& cursor = layout_.cursor;
  const Rect area = cursor.area.Moved(position_);
  // Before the click `step` is 0 and the cursor stays lit. Afterwards it blinks, dark on odd
  // frames and lit on even ones.
  const bool lit = step % 2 == 0;
  if (cursor.style == CSaveSlotLayout::kBoxCursor && lit) {
    FillBoxTranslucent(area, cursor.color, cursor.percent);
  }
  if (cursor.picture && lit) {
    cursor.picture->Put(area.Origin(), Rect::At({}, area.GetSize()), /*transparent=*/true);
  }
  if (const CPicture* sheet = cursor.animations[static_cast<int>(kind)].sheet) {
    CursorAnimations& animations = animations_[static_cast<int>(kind)];
    CAnimeCounter& animation = step > 0 ? animations.clicked : animations.waiting;
    // The clicked column starts one cursor width to the right. Both columns run downwards, one
    // cursor height per cell.
    const Rect firstCell{step > 0 ? area.w : 0, 0, area.w, area.h};
    animation.Print(*sheet, area.Origin(), firstCell, {0, area.h});
    // Time passes by drawings, so a second Print in the same frame would speed the animation up.
    animation.Advance();
  }
}

}  // namespace hextale
