// The area map page: the frontier, and the report on the location under the mouse.

#include "sample/art/landscape.h"
#include "sample/tactics/headquarters_art.h"
#include "sample/tactics/sample_ids.h"
#include "sample/tactics/tactics_sample.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace art;
using namespace headquarters_art;
using namespace sample_ids;

constexpr Color kMapGreen = kLeaf.Mixed(kParchment, 0.3);

/// The middle of a location's button.
Spot SpotOf(const GameTables& tables, int map) {
  const AreaBaseRecord& area = tables.areas[FindAreaIndex(kStage - 1, map - 1)];
  return CenterOf(Rect::At(area.GetButtonPos(), SizeOf(kCellLocationButton)));
}

void DrawWood(Canvas& canvas, const Rect& area, Scatter& scatter) {
  // From the back to the front.
  for (int y = 0; y < area.h; y += 3) {
    DrawPine(canvas, {scatter.Next(area.x, area.x + area.w), area.y + y}, 26, kMapGreen);
  }
}

void DrawPeak(Canvas& canvas, Spot foot, double height) {
  // The paths below describe a peak 40 high with its foot at the origin. A height of 56 scales
  // them by 1.4, so the base grows from 56 to 78.4 along with it.
  const Canvas::Scope scope = canvas.Place(foot, height / 40);
  canvas.Draw(Path("M -28 0 L 0 -40 28 0 Z"), kSand, kWood, 1.5);
  canvas.Fill(Path("M 0 -40 L 28 0 7 0 Z"), kWood.Faded(0.35));
  canvas.Fill(Path("M 0 -39 L 8 -27 2 -30 -2 -25 -8 -28 Z"), kCream);
}

// Takes the middles of the two location buttons, so that the river, the road and the buildings
// meet the places the player clicks.
Canvas MakeFrontierMap(Spot ford, Spot keep) {
  Canvas canvas(SizeOf(kCellAreaMap));
  canvas.Cover(Paint::Radial(CenterOf(canvas.GetRect()), 300, {kCream, kParchment, kSand}));
  DrawHexGrid(canvas, canvas.GetRect(), 26, kWood.Faded(0.1));

  Shape river;
  // Both curves meet at the ford, and the control points on either side of it lie almost in one
  // line, 80, 30 before and 90, 30 after, so the river passes without a kink. It starts left of
  // the picture, so its end does not show.
  river.MoveTo({-5, 170})
      .CurveTo({70, 190}, ford + Spot(-80, -30), ford)
      .CurveTo(ford + Spot(90, 30), {280, 250}, {370, 300});
  // The wider stroke goes first and shows 2 pixels on each side of the narrower one, as the banks.
  canvas.Stroke(river, kSea.Faded(0.5), 13);
  canvas.Stroke(river, kSky, 9);
  const Spot home{285, 400};
  Shape road;
  road.MoveTo(home)
      .CurveTo({190, 400}, ford + Spot(110, 20), ford)
      .CurveTo(ford + Spot(90, -90), keep + Spot(-130, 30), keep);
  canvas.Stroke(road, kWood.Faded(0.45), 3);

  for (const auto& [x, y, height] :
       {std::array{40, 70, 44}, {128, 58, 40}, {84, 84, 56}, {330, 66, 42}, {322, 122, 34}}) {
    DrawPeak(canvas, {x, y}, height);
  }
  // The three woods draw from one sequence, so changing the height of one also moves the trees in
  // those after it.
  Scatter scatter(7);
  DrawWood(canvas, {240, 190, 100, 50}, scatter);
  DrawWood(canvas, {20, 365, 110, 45}, scatter);
  DrawWood(canvas, {50, 130, 70, 36}, scatter);
  DrawHouse(canvas, ford + Spot(-2, -16), 0.5, kCream, kCrimson);
  DrawTower(canvas, keep + Spot(0, -13), 26, 40, kStone, kPlum);
  DrawCastle(canvas, home, 0.28, kCream, kRoyal);
  // Stroked last, to lie over whatever runs to the edge, such as the river.
  canvas.Stroke(Box(canvas.GetRect()), kWood, 5);
  return canvas;
}

void DrawLocationButton(Canvas& canvas, ButtonLook look) {
  // Indexed by look, in the order of ButtonLook. The first is the red that the report's hint and
  // the page's note speak of.
  constexpr Color kColors[] = {kCrimson, kGold, kCream, kStone};
  canvas.Draw(Circle({10, 10}, 9), kColors[static_cast<int>(look)], kInk, 1.5);
  canvas.Fill(Star({10, 10}, 6), kCream);
}

Canvas MakeReport() {
  Canvas canvas = MakeCellPanel(kCellLocationPanel);
  DrawHeading(canvas, {14, 14, 335, 34}, "Scouts' report");
  canvas.Label({181, 60}, "Point at a red seal on the map", {.size = 12, .color = kSky});
  DrawTitle(canvas, {30, 91}, "Place");
  DrawTitle(canvas, {30, 124}, "Danger");
  DrawTitle(canvas, {30, 157}, "On the map as");
  DrawTitle(canvas, {30, 190}, "Points for winning");
  DrawPanel(canvas, {22, 206, 319, 76}, PanelStyle::kWell);
  DrawTitle(canvas, {30, 299}, "Secret missions");
  // The page writes the missions 34 pixels apart; a gap between their wells lets each stand alone.
  for (int slot = 0; slot < kAreaMissionSlots; ++slot) {
    DrawPanel(canvas, {22, 316 + 34 * slot, 319, 30}, PanelStyle::kWell);
  }
  return canvas;
}

/// The page draws it in halves.
Canvas MakeStar() {
  const Size half = SizeOf(kCellLocationStar);
  Canvas canvas({2 * half.w, half.h});
  // Centered on the seam between the two cells, so each half of the picture holds one half of the
  // star.
  canvas.Fill(Star({half.w, 11}, 11), kGold);
  return canvas;
}

}  // namespace

void AddAreaMapPage(TacticsSample& tactics) {
  const GameTables& tables = tactics.GetTables();
  // The spots are read from the game's tables, so the painted landmarks follow the buttons if
  // those are moved there.
  tactics.Paint("shin_map01", MakeFrontierMap(SpotOf(tables, kFordMap), SpotOf(tables, kKeepMap)));
  tactics.Paint("shin_map_b1", MakeLooks(SizeOf(kCellLocationButton), DrawLocationButton));
  tactics.Paint("shin_pa00", MakeReport());
  tactics.Paint("shin_pa00_p1", MakeStar());
  WritePageBackground(tactics, "shin_base", Scenery::kWarRoom, [](Canvas& canvas) {
    constexpr Rect kPanel = RectOf(kCellAreaPanel);
    DrawPanel(canvas, kPanel);
    DrawHeading(canvas, {kPanel.x + 14, kPanel.y + 12, kPanel.w - 28, 34}, "The frontier");
    DrawHint(canvas, {kPanel.x + 22, kPanel.y + 485, 363, 34},
             {"Click a red seal to march there."});
  });
}

}  // namespace hextale
