// What the pictures of the headquarters' pages are made with. Cells are ButtonCellIndexes.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "game/modes/button_cells.h"
#include "sample/art/buttons.h"
#include "sample/art/ornaments.h"

namespace hextale {
class TacticsSample;
}

namespace hextale::headquarters_art {

inline constexpr ButtonCellTable kCells = MakeButtonCellTable();

constexpr Rect RectOf(int cell) { return kCells[cell].rect; }
constexpr Size SizeOf(int cell) { return RectOf(cell).GetSize(); }

/// What no panel covers beneath the status bar, until a unit is shown there.
inline constexpr Rect kHintArea{548, 137, 236, 70};

art::Canvas MakeCellPanel(int cell);

/// The four looks of a button side by side; `draw` draws one with its corner at the origin.
art::Canvas MakeLooks(Size size, const std::function<void(art::Canvas&, art::ButtonLook)>& draw);

/// A recess that lights up, for a skill's name or a unit to be drawn on.
void DrawSlot(art::Canvas& canvas, Size size, art::ButtonLook look);

// Both begin at `at`, which is at half their height.
void DrawTitle(art::Canvas& canvas, art::Spot at, std::string_view text);
void DrawCaption(art::Canvas& canvas, art::Spot at, std::string_view text);

/// A parchment note that tells the player what to do.
void DrawHint(art::Canvas& canvas, const Rect& area, std::initializer_list<std::string_view> lines);

/// Writes the background of a page with tabs. `draw` works in screen coordinates.
void WritePageBackground(TacticsSample& tactics, std::string_view name, art::Scenery scenery,
                         const std::function<void(art::Canvas&)>& draw);
/// The scenery of a whole screen, dimmed.
art::Canvas MakeDimmedScenery(art::Scenery scenery);

}  // namespace hextale::headquarters_art
