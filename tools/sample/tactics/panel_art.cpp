/*
 * Draws the small captions of the battle's panels and the shaded fills of their gauges, each fill
 * being exactly as large as the area its row names.
 */
#include "sample/tactics/panel_art.h"

namespace hextale::panel_art {

using namespace art;

void Caption(Canvas& canvas, Spot at, std::string_view text, Align align, double size) {
  canvas.Label(at, text, {.size = size, .color = kSky, .align = align});
}

void AddGauge(TacticsSample& tactics, int row, const Rect& area, Color color) {
  Canvas bar(area.GetSize());
  bar.Cover(Paint::Vertical(0, area.h, {color.Lighter(0.4), color.Darker(0.2)}));
  tactics.SetRow(PartsRow(row), area, kPanelPartsSheet, bar);
}

}  // namespace hextale::panel_art
