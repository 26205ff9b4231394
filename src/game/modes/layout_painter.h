#pragma once

#include <optional>
#include <string_view>

#include "game/data/layout_records.h"
#include "game/data/picture_names.h"
#include "media/text/text_printer.h"

namespace hextale {

class CPicture;
class CTacticsGame;
class GamePictures;

/// The colour of most texts on panels.
inline constexpr Rgb kPanelTextColor{255, 238, 238};

constexpr TextStyle PanelText(int size, Rgb color = kPanelTextColor) {
  return {.size = size, .color = color, .spacing = 1};
}

/// The picture that a row of the parts layout names; an empty one without the row.
const CPicture& GetPartsPicture(const GamePictures& pictures, int partsRow);

/// A strip of digits and the picture that holds it.
struct DigitStrip {
  const CPicture& picture;
  const LayoutRecord* row;
};

/// The strip of a row of the parts layout, in the picture of `list` that the row names.
DigitStrip FindDigitStrip(const GamePictures& pictures, int partsRow, PictureList list);

/// Draws a panel's contents at rows of the point layout, which are measured from the panel's
/// corner. Whatever lacks its row is left out.
class LayoutPainter {
 public:
  LayoutPainter(CTacticsGame& game, Point origin) : game_(game), origin_(origin) {}

  // These draw a panel where a row of the parts layout says, report its rectangle, and give a
  // painter for it; nothing without the row.
  /// The whole of the picture that the row names.
  static std::optional<LayoutPainter> DrawPanel(CTacticsGame& game, int partsRow);
  /// As much of the picture's upper left as the row is large.
  static std::optional<LayoutPainter> DrawCutPanel(CTacticsGame& game, int partsRow,
                                                   const CPicture& picture);

  Point GetOrigin() const { return origin_; }
  LayoutPainter Shifted(Point by) const { return {game_, origin_ + by}; }
  /// The row with its place on the screen as x and y.
  std::optional<Rect> Locate(int pointRow) const;

  void Text(int pointRow, std::string_view text, const TextStyle& style) const;
  /// With the row's line height, and no space between the characters.
  void Paragraph(int pointRow, std::string_view text, int size, Rgb color = {255, 255, 255}) const;
  void Number(int pointRow, const DigitStrip& strip, int value, int digits) const;

 private:
  CTacticsGame& game_;
  Point origin_;
};

}  // namespace hextale
