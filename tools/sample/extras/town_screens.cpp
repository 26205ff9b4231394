/*
 * Draws the two question screens and writes the settings that arrange them. Both start from a
 * backdrop with the question as its heading, save their pictures, add buttons or cards, and name
 * the variable that gets the answer. The order of the spans passed in decides the order of the
 * choices, so it has to agree with the script that tests the answers. Drawing and settings share
 * the size constants, which keeps the two in step.
 */
#include "sample/extras/town_screens.h"

#include <fmt/core.h>

#include "media/graphics/screen.h"
#include "sample/art/buttons.h"
#include "sample/art/ornaments.h"
#include "sample/extras/extras_screens.h"
#include "sample/sample.h"

namespace hextale {
namespace {

using namespace art;

constexpr Rect kPlateArea{6, 504, 788, 90};
constexpr Size kPlaceCardSize{168, 148};
constexpr Size kPlacePictureSize{152, 92};
// A cell is 8 pixels taller than its 56-pixel portrait, which leaves room for the hop.
constexpr Size kHostSize{56, 64};
constexpr int kHostPatterns = 2;
constexpr Rect kMapArea{24, 76, 752, 500};
constexpr Spot kCastle{400, 326};

/// Names the variable in the list of variables too.
void SetVariable(Sample& sample, std::string_view list, std::string_view key,
                 std::string_view variable) {
  sample.Variable(variable);
  sample.Settings(list).Set(key, variable);
}

/// Lets the heading's rules end short of the menu button.
Canvas MakeQuestionBackdrop(std::string_view question, Scenery scenery) {
  Canvas canvas = MakeBackdrop({}, scenery);
  DrawHeading(canvas, {104, 14, 592, 46}, question);
  return canvas;
}

// Figure and plate are both centred on x = 400: 250 + 300 / 2 and 330 + 140 / 2. The plate is
// drawn after the figure, so the name lies on top.
Canvas MakeCompanionPortrait(Figure figure) {
  Canvas portrait(kScreenSize);
  DrawFigure(portrait, {250, 66, 300, 450}, figure, Expression::kHappy);
  const Rect plate{330, 416, 140, 40};
  DrawPanel(portrait, plate);
  portrait.Label(CenterOf(plate), NameOf(figure), {.size = 22});
  return portrait;
}

void DrawMap(Canvas& canvas, std::span<const TownPlace> places) {
  DrawPanel(canvas, kMapArea, PanelStyle::kParchment);
  // The clip lasts until the function returns, so the shapes below may run past the parchment, as
  // the sea does down to 600, without covering its edge.
  const Canvas::Scope clip = canvas.Clip(CutBox(Inset(kMapArea, 8), 8));
  const Shape sea =
      Path("M 470 600 C 500 520 560 500 600 440 C 650 370 740 380 800 310 L 800 600 Z");
  canvas.Draw(sea, kSky, kSea);
  canvas.Fill(Path("M 0 60 L 350 60 C 340 150 330 250 220 290 C 140 320 70 300 0 350 Z"),
              kMeadow.Faded(0.7));
  // Spot is spelled out for the first tree because the list's type can't be deduced from bare
  // braces.
  for (const Spot tree :
       {Spot(58, 130), {72, 190}, {54, 262}, {300, 116}, {296, 170}, {150, 286}}) {
    canvas.Draw(Arrow(tree, 18, Direction::kUp), kLeaf, kPine, 1.5);
  }
  for (const Spot hill : {Spot(452, 150), {492, 132}, {740, 150}, {736, 230}}) {
    canvas.Draw(Arrow(hill, 28, Direction::kUp), kSand, kWood, 1.5);
  }
  DrawHexGrid(canvas, kMapArea, 30, kWood.Faded(0.12));
  for (const TownPlace& place : places) {
    // Both control points have the castle's x and the place's y, so a road leaves the castle
    // vertically and reaches the place from the side; the Market's bends towards {400, 450}. The
    // 11-wide stroke under the 7-wide one leaves a border of 2 pixels.
    const Shape road = Shape().MoveTo(kCastle).CurveTo({kCastle.x, place.center.y},
                                                       {kCastle.x, place.center.y}, place.center);
    canvas.Stroke(road, kWood, 11);
    canvas.Stroke(road, kSand, 7);
  }
  DrawEmblem(canvas, kCastle, 42);
}

/// A column for each figure; from row to row it hops.
Canvas MakeHosts() {
  Canvas sheet({kHostSize.w * kFigureCount, kHostSize.h * kHostPatterns});
  for (int figure = 0; figure < kFigureCount; ++figure) {
    for (int pattern = 0; pattern < kHostPatterns; ++pattern) {
      // The second row starts at 68 instead of 64, so its portrait sits 4 pixels lower in its cell
      // and still ends at 124, inside the 128-pixel sheet.
      const Point corner{figure * kHostSize.w, pattern * (kHostSize.h + 4)};
      DrawPortrait(sheet, Rect::At(corner, {kHostSize.w, kHostSize.w}), static_cast<Figure>(figure),
                   Expression::kHappy);
    }
  }
  return sheet;
}

}  // namespace

void WriteCompanionScreen(Sample& sample, std::span<const Figure> companions) {
  constexpr std::string_view kList = "SelectHeroin";
  for (const Figure figure : companions) {
    const std::string name = fmt::format("ta_companion{}", static_cast<int>(figure));
    MakeCompanionPortrait(figure).SaveMasked(sample, "ta\\" + name);
    sample.List("plm\\heroin.xtx").Append(name);
  }
  MakeQuestionBackdrop("Who comes along?", Scenery::kCastleTown)
      .SaveJpeg(sample, "sys\\companion_bg");
  Canvas plate = MakePanel(kPlateArea.GetSize());
  plate.SaveMasked(sample, "sys\\companion_plate");

  AddButton(sample, kList, "down", {190, 526, 72, 46}, "◀");
  AddButton(sample, kList, "ok", {290, 526, 220, 46}, "Go with her", kLeaf);
  AddButton(sample, kList, "up", {538, 526, 72, 46}, "▶");
  SetVariable(sample, kList, "heroinVarName1", kTownOpenVariable);
  SetVariable(sample, kList, "returnVarName", kCompanionVariable);
  sample.Settings("game").Set("selectheroinIsDefault", 1);
  sample.Settings(kList)
      .Set("heroinPrintMax", static_cast<int>(companions.size()))
      .Set("createBufferFlag", 1)
      .Set("filenameBG", "companion_bg")
      .Set("filenamePlate", "companion_plate")
      .Set("plate*", kPlateArea.Origin())
      .Set("deltaAngle", 0)
      .Set("circle*", Size{290, 56})
      .Set("percent1", 40)
      .Set("turnFrame", 8);
}

void WriteTownMap(Sample& sample, std::span<const TownPlace> places) {
  constexpr std::string_view kList = "SelectPlace";
  Canvas map = MakeQuestionBackdrop("Where shall we go?", Scenery::kWarRoom);
  DrawMap(map, places);
  map.Save(sample, "sys\\town_map");
  MakeHosts().SaveMasked(sample, "sys\\town_hosts");

  int number = 0;
  for (const TownPlace& place : places) {
    // The capture raises number once per place, so the keys made in one turn share it, such as
    // place1 and area*1. After the loop, number is the count of places.
    const auto key = [n = ++number](std::string_view name) { return fmt::format("{}{}", name, n); };
    // Half a card is taken off the centre: the Market's {180, 450} gives {96, 376}.
    const Point corner = place.center - Point{kPlaceCardSize.w / 2, kPlaceCardSize.h / 2};
    AddCardButton(sample, kList, key("place"), Rect::At(corner, kPlaceCardSize), place.name,
                  MakeScenery(place.scenery, kPlacePictureSize));
    sample.Settings(kList).Set(key("area*"), corner);
    SetVariable(sample, kList, key("placeSelectOkVarName"), place.openVariable);
    if (place.hostVariable.empty()) continue;
    SetVariable(sample, kList, key("placeCharaVarName"), place.hostVariable);
  }
  SetVariable(sample, kList, "selectedPlaceVarName", kPlaceVariable);
  sample.Settings("game").Set("selectplaceIsDefault", 1);
  // The size and number of patterns given here have to match the sheet from MakeHosts.
  sample.Settings(kList)
      .Set("placeNumber", number)
      .Set("filenameBG", "town_map")
      .Set("selectFlag", 1)
      .Set("charaFlag", 1)
      .Set("charaOnlyFlag", 0)
      .Set("allCharaFlag", 1)
      .Set("fileNameAllChara", "town_hosts")
      .Set("chara*", Point{kPlaceCardSize.w - 40, -20})
      .Set("charaSize*", kHostSize)
      .Set("charaAnimePattern", kHostPatterns)
      .Set("charaAnimeSpeed", 8);
}

}  // namespace hextale
