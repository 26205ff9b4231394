/*
 * Draws two panels from the shared tables and keeps no state of its own. Each panel first asks
 * DrawInfoPanel for a painter, which draws the background and then places the texts and numbers,
 * and gives up if there is none.
 */
#include "game/battle/map_info_panel_mode.h"

#include <fmt/core.h>

#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/battle/minimap_mode.h"
#include "game/data/panel_layout.h"
#include "game/modes/layout_painter.h"

namespace hextale {
namespace {

// By owner. Entry 0 also serves terrain without an object on it.
constexpr Rgb kOwnerColors[kSideCount] = {{250, 250, 250}, {73, 73, 255}, {255, 73, 73}};
constexpr int kTurnDigits = 2;
constexpr Point kDefenceShift{0, 8};

/// Neither a panel nor its contents are drawn without its picture.
std::optional<LayoutPainter> DrawInfoPanel(CTacticsGame& game, int row) {
  const CPicture& picture = GetPartsPicture(game.GetPictures(), row);
  if (!picture.IsValid()) return std::nullopt;
  return LayoutPainter::DrawCutPanel(game, row, picture);
}

}  // namespace

void CMapInfoPanelMode::Print() {
  DrawMapPanel();
  // The terrain panel comes and goes with the minimap.
  if (game_.GetModeAs<CMinimapMode>(kModeMinimap)->IsVisible()) DrawTerrainPanel();
}

void CMapInfoPanelMode::DrawMapPanel() const {
  const auto panel = DrawInfoPanel(tactics_, kMapPanelRow);
  if (!panel) return;
  const GameTables& tables = Tables();
  const CPicture& digits = pictures_.Get(kPanelPartsSheet);
  panel->Text(kMapNamePoint, tables.map.info.name.View(), PanelText(22));
  panel->Number(kTurnPoint, {digits, tables.partsLayout.Find(kTurnStripRow)}, tables.system.turn,
                kTurnDigits);
  panel->Number(kTurnLimitPoint, {digits, tables.partsLayout.Find(kTurnLimitStripRow)},
                tables.map.info.turnLimit, kTurnDigits);
}

void CMapInfoPanelMode::DrawTerrainPanel() const {
  const auto panel = DrawInfoPanel(tactics_, kTerrainPanelRow);
  const stSystem& system = Tables().system;
  // The background is drawn by now, so with the cursor off the map the panel shows up empty.
  if (!panel || !system.HasCursor()) return;
  const stMapChip chip = Tables().map.GetChip(system.cursor);
  // The object is looked up after HasObject has confirmed that the cell has one.
  const Rgb color = kOwnerColors[chip.HasObject() ? chip.GetMapObject().owner : 0];
  panel->Text(kTerrainNamePoint, chip.GetMapKind().name.View(), PanelText(26, color));

  const stUnit* unit = game_.GetModeAs<CBattleMapMode>(kModeBattleMap)->GetSelectedUnit();
  // Defence depends on how a unit moves, so without a selected unit there is no number to show.
  if (!unit) return;
  // Padded to three places to keep the digits aligned on the right: 5 gets two spaces before it,
  // 15 gets one.
  const std::string defence = fmt::format("防{:3}", chip.GetDefence(unit->GetWeapon().moveType));
  panel->Shifted(kDefenceShift).Text(kDefencePoint, Cp932(defence), PanelText(14, color));
}

}  // namespace hextale
