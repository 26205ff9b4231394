// The minimap's frame, and the panels that name the map and the terrain.

#include "sample/tactics/battle_screen.h"
#include "sample/tactics/panel_art.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace art;
using namespace battle_screen;
using namespace panel_art;

void AddMapPanel(TacticsSample& tactics) {
  Canvas panel = MakePanel(kMapPanel.GetSize(), PanelStyle::kGlass);
  Caption(panel, {286, 20}, "Turn", Align::kRight, 14);
  Caption(panel, {328, 20}, "/", Align::kCenter, 18);
  tactics.SetRow(PartsRow(kMapPanelRow), kMapPanel, "qar_pa04", panel);
  tactics.SetPoint(kMapNamePoint, {14, 9});
  tactics.SetPoint(kTurnPoint, {292, 10});
  tactics.SetPoint(kTurnLimitPoint, {336, 10});
}

/// The names come in white, blue or red, so the ground is as dark as can be.
void AddTerrainPanel(TacticsSample& tactics) {
  Canvas panel(kTerrainPanel.GetSize());
  panel.Draw(CutBox(Inset(panel.GetRect(), 1), 6), kInk.Darker(0.9), kGold);
  Caption(panel, {9, 46}, "Terrain");
  tactics.SetRow(PartsRow(kTerrainPanelRow), kTerrainPanel, "qar_pa10", panel);
  tactics.SetPoint(kTerrainNamePoint, {6, 8});
  tactics.SetPoint(kDefencePoint, {102, 31});
}

}  // namespace

void AddMapPanels(TacticsSample& tactics) {
  tactics.SetRow(PartsRow(kMinimapFrameRow), kMinimap, "qar_pa02",
                 MakePanel(kMinimap.GetSize(), PanelStyle::kDark));
  AddMapPanel(tactics);
  AddTerrainPanel(tactics);
}

}  // namespace hextale
