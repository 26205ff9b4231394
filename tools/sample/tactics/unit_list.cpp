// The unit list screen, and the cells that it shares with the headquarters.

#include "game/modes/button_cells.h"
#include "sample/art/buttons.h"
#include "sample/tactics/panel_art.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace art;
using namespace panel_art;

// The cell at the origin, to be moved to each grid's place. The gauge below is relative to it.
constexpr Rect kCell = Rect::At({}, kUnitCellSize);
constexpr Rect kCellGauge{7, 79, 88, 4};
constexpr std::string_view kCellSheet = "qar_pa08";

// Makes two frames side by side, for which SetRow counts 2. Only the unavailable look paints the
// second one; for the others it stays blank.
Canvas MakeCellLook(CellLook look) {
  const Shape plate = CutBox(Inset(kCell, 2), 5);
  Canvas canvas({2 * kCell.w, kCell.h});
  switch (look) {
    case kCellLookHovered:
      canvas.Draw(plate, Paint::Vertical(0, kCell.h, {kRoyal, kNavy}), kGold, 2.5);
      break;
    case kCellLookNormal:
      canvas.Draw(plate, Paint::Vertical(0, kCell.h, {kNavy, kNight}), kSky.Faded(0.4), 1);
      break;
    case kCellLookUnavailable:
      canvas.Draw(plate, kNight, kStone.Faded(0.3), 1);
      // The second frame is a veil of half-transparent ink in the plate's shape, moved right by
      // one cell.
      canvas.Fill(CutBox(Inset(kCell, 2).Moved({kCell.w, 0}), 5), kInk.Faded(0.5));
      break;
    case kCellLookDestroyed:
      // Drawn with see-through ink instead of a plate of its own, so that what is below still
      // shows faintly.
      canvas.Fill(plate, kInk.Faded(0.65));
      canvas.Label(CenterOf(kCell), "FALLEN", {.size = 18, .color = kRose, .outline = kInk});
      break;
  }
  return canvas;
}

void AddCells(TacticsSample& tactics) {
  // The game shifts the roster's cells by the place of the HP gauge.
  const Point rosterOrigin = kRosterGrid.origin - kHpGauge.Origin();
  for (const CellLook look :
       {kCellLookHovered, kCellLookUnavailable, kCellLookNormal, kCellLookDestroyed}) {
    const Canvas frames = MakeCellLook(look);
    // Each grid has a run of rows in the order of CellLook, so the look is the offset from its
    // first row. Both grids' rows get the same frames, each with a copy on the sheet.
    tactics.SetRow(PartsRow(kBattleGrid.layoutRows + look), kCell.Moved(kBattleGrid.origin),
                   kCellSheet, frames);
    tactics.SetRow(PartsRow(kRosterGrid.layoutRows + look), kCell.Moved(rosterOrigin), kCellSheet,
                   frames);
  }
  AddGauge(tactics, kCellGaugeRow, kCellGauge, kHpColor);
  tactics.SetPoint(kCellNamePoint, {6, 9});
  tactics.SetPoint(kCellLevelPoint, {66, 60});
  tactics.SetPoint(kCellGaugePoint, kCellGauge);
}

/// Each kind's badge bears a character of its name.
void AddKindIcons(TacticsSample& tactics) {
  // One badge fewer than there are kinds. A badge's position here is its position on the sheet, so
  // the order matters.
  constexpr std::pair<std::string_view, Color> kBadges[kUnitKindCount - 1] = {
      {"機", kSea},    {"ヘ", kPlum}, {"戦", kStone.Darker(0.4)},
      {"装", kWood},   {"歩", kLeaf}, {"砲", kEmber.Darker(0.25)},
      {"対", kCrimson}};
  Rect area = Rect::At({}, kKindIconSize);
  Canvas sheet({area.w * (kUnitKindCount - 1), area.h});
  for (const auto& [sign, color] : kBadges) {
    sheet.Draw(Hexagon(CenterOf(area), 11.5), color, kGold, 1);
    sheet.Label(CenterOf(area), sign, {.size = 13});
    // Steps to the next icon. The sheet is exactly as wide as all the badges, so none is cut off.
    area.x += area.w;
  }
  tactics.Paint(kKindIconSheet, sheet);
}

void AddScreen(TacticsSample& tactics) {
  Canvas canvas = MakeBackdrop({}, Scenery::kNightCamp);
  canvas.Label({kBattleGrid.origin.x + 2, 48}, "Units",
               {.size = 34,
                .color = kGold.Lighter(0.3),
                .align = Align::kLeft,
                .typeface = Typeface::kSerif,
                .outline = kInk});
  // The middle of the grid, so that both lines of help are centred below the cells and not on the
  // screen.
  const int middle = kBattleGrid.origin.x + kBattleGrid.GetRect().w / 2;
  canvas.Label({middle, 516}, "Point at a unit to inspect it. Click it to find it on the map.",
               {.size = 14});
  canvas.Label({middle, 540}, "The golden number is its level. Right-click to go back.",
               {.size = 14, .color = kSky});
  tactics.Paint("bg001", canvas);

  // The tabs' size comes from the game's own table of buttons, so the pictures keep fitting if it
  // changes there.
  constexpr ButtonCellTable kCells = MakeButtonCellTable();
  const Size tab = kCells[kCellSideTab].rect.GetSize();
  tactics.Paint("butai_pa00_b1", MakeButtonSheet(tab, "Show ours"));
  tactics.Paint("butai_pa00_b2", MakeButtonSheet(tab, "Show foes", kCrimson));
}

}  // namespace

void AddUnitList(TacticsSample& tactics) {
  AddCells(tactics);
  AddKindIcons(tactics);
  AddScreen(tactics);
}

}  // namespace hextale
