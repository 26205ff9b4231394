/*
 * Draws panels and places text and numbers on them by rows of the layout tables. DrawPanel or
 * DrawCutPanel draws the background and gives a painter whose origin is the panel's corner; its
 * methods then look up point rows relative to that origin. A row that is not found draws nothing.
 */
#include "game/modes/layout_painter.h"

#include "game/app/tactics_game.h"
#include "game/modes/drawing.h"
#include "media/graphics/screen.h"

namespace hextale {

const CPicture& GetPartsPicture(const GamePictures& pictures, int partsRow) {
  return pictures.Get(PictureList::kBattleParts, Tables().partsLayout.Find(partsRow));
}

DigitStrip FindDigitStrip(const GamePictures& pictures, int partsRow, PictureList list) {
  const LayoutRecord* row = Tables().partsLayout.Find(partsRow);
  // Without a row, the strip holds the empty picture and a null row, which DrawNumber skips.
  return {pictures.Get(list, row), row};
}

std::optional<LayoutPainter> LayoutPainter::DrawPanel(CTacticsGame& game, int partsRow) {
  const stPartsCood* row = Tables().partsLayout.Find(partsRow);
  // No row means no origin, so the caller gets no painter and has to test the result before using
  // it.
  if (!row) return std::nullopt;
  GetPartsPicture(game.GetPictures(), partsRow).PutWhole(row->GetPosition(), /*transparent=*/true);
  AddUpdateRect(row->GetRect());
  return LayoutPainter(game, row->GetPosition());
}

std::optional<LayoutPainter> LayoutPainter::DrawCutPanel(CTacticsGame& game, int partsRow,
                                                         const CPicture& picture) {
  const stPartsCood* row = Tables().partsLayout.Find(partsRow);
  if (!row) return std::nullopt;
  // Cuts the panel's size from the top left corner of the given picture, whereas DrawPanel puts
  // its picture whole.
  picture.Put(row->GetPosition(), {0, 0, row->w, row->h}, /*transparent=*/true);
  AddUpdateRect(row->GetRect());
  return LayoutPainter(game, row->GetPosition());
}

std::optional<Rect> LayoutPainter::Locate(int pointRow) const {
  const PointCoordRecord* point = Tables().pointLayout.Find(pointRow);
  if (!point) return std::nullopt;
  // A point at (12, 8) on a panel at (100, 40) lands at (112, 48).
  return Rect::At(origin_ + point->GetPosition(), {point->w, point->h});
}

void LayoutPainter::Text(int pointRow, std::string_view text, const TextStyle& style) const {
  if (const auto place = Locate(pointRow))
    game_.GetTextPrinter().Print(place->Origin(), text, style);
}

void LayoutPainter::Paragraph(int pointRow, std::string_view text, int size, Rgb color) const {
  if (const auto place = Locate(pointRow)) {
    // The height of the point row serves as the distance between lines, which is why the row is
    // looked up here before Text does so again.
    Text(pointRow, text, {.size = size, .color = color, .lineFeed = place->h});
  }
}

void LayoutPainter::Number(int pointRow, const DigitStrip& strip, int value, int digits) const {
  if (const auto place = Locate(pointRow)) {
    DrawNumber(strip.picture, strip.row, place->Origin(), value, digits);
  }
}

}  // namespace hextale
