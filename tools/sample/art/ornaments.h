// What the sample's screens are made of, apart from their buttons.
#pragma once

#include <string_view>

#include "sample/art/canvas.h"
#include "sample/art/scenery.h"

namespace hextale::art {

enum class PanelStyle {
  kDark,       ///< Night blue in a gold frame, for cream or white text.
  kGlass,      ///< The same, translucent: for message windows and pop-ups.
  kParchment,  ///< For ink text.
  kWell,       ///< A plain recess within another panel: a list, a slot, a slider's track.
  kHighlight,  ///< A translucent gold bar for what is under the cursor.
};

/// Stays within `area`. Keep contents 12 pixels clear of a framed panel's edge.
void DrawPanel(Canvas& canvas, const Rect& area, PanelStyle style = PanelStyle::kDark);
/// A picture that the panel fills.
Canvas MakePanel(Size size, PanelStyle style = PanelStyle::kDark);

/// Gold serif letters between two ornamental rules, centred in `area`, whose height sizes them.
void DrawHeading(Canvas& canvas, const Rect& area, std::string_view title);

/// The kingdom's badge: a tower in a hexagon.
void DrawEmblem(Canvas& canvas, Spot center, double radius, Color field = kRoyal);

/// A honeycomb of lines over `area`.
void DrawHexGrid(Canvas& canvas, const Rect& area, double radius, Color color);

/// A whole 800 x 600 screen to put panels and buttons on: night blue with a honeycomb and a frame.
/// A title is a heading in the top 64 rows.
Canvas MakeBackdrop(std::string_view title = {});
/// The same over a dimmed scenery.
Canvas MakeBackdrop(std::string_view title, Scenery scenery);

/// A strip for number printers, to be saved with its mask: a row of cells for each colour, holding
/// 0 to 9 and then some signs.
Canvas MakeDigitStrip(Size cell, const std::vector<Color>& rows = {kCream},
                      std::string_view characters = "0123456789-/%");

}  // namespace hextale::art
