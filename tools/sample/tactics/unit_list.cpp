// The unit list screen, and the cells that it shares with the headquarters.

#include "game/modes/button_cells.h"
#include "sample/art/buttons.h"
#include "sample/tactics/panel_art.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace art;
using namespace panel_art;

constexpr Rect kCell = Rect::At({}, kUnitCellSize);
constexpr Rect kCellGauge{7, 79, 88, 4};
constexpr std::string_view kCellSheet = "qar_pa08";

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
      canvas.Fill(CutBox(Inset(kCell, 2).Moved({kCell.w, 0}), 5), kInk.Faded(0.5));
      break;
    case kCellLookDestroyed:
      canvas.Fill(plate, kInk.Faded(0.65));
      canvas.Label(CenterOf(kCell), "FALLEN", {.size = 18, .color = kRose, .outline = kInk});
      break;
  }
  return canvas;
}

void AddCells(TacticsSample& tactics) {
  // The game shifts the roster's cells by the place of the HP gauge.
  const Point rosterOrigin = kRosterGrid.origin - kHpGauge.Origin();
  for (const CellLook look : {kCellLookHovered, kCellLookUnavailable, kCellLookNormal, kCellLookDestroyed}) {
    const Canvas frames = MakeCellLook(look);
    tactics.SetRow(PartsRow(kBattleGrid.layoutRows + look), kCell.Moved(kBattleGrid.origin), kCellSheet, frames);
    tactics.SetRow(PartsRow(kRosterGrid.layoutRows + look), kCell.Moved(rosterOrigin), kCellSheet, frames);
  }
  AddGauge(tactics, kCellGaugeRow, kCellGauge, kHpColor);
  tactics.SetPoint(kCellNamePoint, {6, 9});
  tactics.SetPoint(kCellLevelPoint, {66, 60});
  tactics.SetPoint(kCellGaugePoint, kCellGauge);
}

/// Each kind's badge bears the first character of its name.
void AddKindIcons(TacticsSample& tactics) {
  constexpr Color kColors[] = {kSea, kPlum, kStone.Darker(0.4), kWood, kLeaf, kEmber.Darker(0.25), kCrimson};
  Canvas sheet({kKindIconSize.w * (kUnitKindCount - 1), kKindIconSize.h});
  for (uint16_t kind = 1; kind < kUnitKindCount; ++kind) {
    const Spot center = CenterOf(Rect::At({(kind - 1) * kKindIconSize.w, 0}, kKindIconSize));
    const std::string name = stWeapon{.kind = kind}.GetKindName();
    sheet.Draw(Hexagon(center, 11.5), kColors[kind - 1], kGold, 1);
    sheet.Label(center, Utf8(name.substr(0, CharacterLength(name))), {.size = 13});
  }
  tactics.Paint(kKindIconSheet, sheet);
}

void AddScreen(TacticsSample& tactics) {
  Canvas canvas = MakeBackdrop({}, Scenery::kNightCamp);
  canvas.Label({kBattleGrid.origin.x + 2, 48}, "Units",
               {.size = 34, .color = kGold.Lighter(0.3), .align = Align::kLeft, .typeface = Typeface::kSerif, .outline = kInk});
  const int middle = kBattleGrid.origin.x + kBattleGrid.GetRect().w / 2;
  canvas.Label({middle, 516}, "Point at a unit to inspect it. Click it to find it on the map.", {.size = 14});
  canvas.Label({middle, 540}, "The golden number is its level. Right-click to go back.", {.size = 14, .color = kSky});
  tactics.Paint("bg001", canvas);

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
