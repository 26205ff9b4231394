// The two pages that show one force at a time: its organisation and the sortie.

#include <tuple>

#include "game/data/headquarters_layout.h"
#include "sample/tactics/digits.h"
#include "sample/tactics/headquarters_art.h"
#include "sample/tactics/sample_ids.h"
#include "sample/tactics/tactics_sample.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace art;
using namespace headquarters_art;
using namespace sample_ids;

// The size of one leader's marker, and also the step between markers on their sheet.
constexpr Size kMarkerSize{26, 26};
constexpr Size kHeartSize{16, 26};

// Counts on the characters following one another in the order of the forces, with kElin leading
// force 0.
Figure LeaderOf(int force) { return FigureOf(static_cast<Character>(kElin + force)); }

/// The leader in front of a banner, which fits between the arrows.
Canvas MakeLeaderBanner(Figure leader) {
  Canvas canvas(SizeOf(kCellForcePortrait));
  const Rect banner{1, 9, 146, 416};
  const Color cloth = ColorOf(leader);
  {
    // Holds the cloth, grid, emblem and figure inside the cut corners. The figure needs it, for it
    // is 224 wide on a banner of 146 and runs to y 428, past the banner's end at 425. The block
    // closes before the gold outline is stroked, or the outer half of that line would be cut away.
    const Canvas::Scope clip = canvas.Clip(CutBox(banner, 12));
    canvas.Cover(Paint::Vertical(0, banner.h, {cloth.Darker(0.45), cloth.Lighter(0.45)}));
    DrawHexGrid(canvas, banner, 22, kCream.Faded(0.14));
    DrawEmblem(canvas, {74, 52}, 30, cloth);
    // Centered on the banner like the emblem: -38 + 224 / 2 = 74, and 1 + 146 / 2 = 74.
    DrawFigure(canvas, {-38, 92, 224, 336}, leader, Expression::kHappy);
  }
  canvas.Stroke(CutBox(banner, 12), kGold);
  return canvas;
}

Canvas MakeArrowButton(std::string_view arrow, int x) {
  // Both arrows use the size of the previous force's cell, and x alone sets where the button
  // stands within it: the left arrow at 0, the right one at 16.
  return MakeLooks(SizeOf(kCellPreviousForce), [=](Canvas& canvas, ButtonLook look) {
    DrawButton(canvas, {x, 10, 42, 68}, arrow, look);
  });
}

void AddNamePlates(TacticsSample& tactics) {
  // Both lists are indexed by force, so each needs an entry for every player force, in the same
  // order as the leaders.
  constexpr std::string_view kTitles[] = {"Princess", "Ranger", "Stargazer", "Sergeant", "Captain"};
  constexpr std::string_view kLikes[] = {"old maps", "high branches", "long words", "short marches",
                                         "a quiet day"};
  // A little shorter than its cell, so that the lists cover it.
  Canvas panel(SizeOf(kCellNamePlatePanel));
  DrawPanel(panel, {0, 0, panel.GetSize().w, 103});
  DrawCaption(panel, {16, 17}, "Leader");
  panel.Stroke(Line({14, 29}, {222, 29}), kGold.Faded(0.6), 1);
  DrawCaption(panel, {16, 43}, "Rank");
  DrawCaption(panel, {16, 61}, "Leads");
  DrawCaption(panel, {16, 82}, "Very fond of");
  tactics.Paint("gun_pa00", panel);

  for (int force = 0; force < kPlayerForceCount; ++force) {
    // Kept in a variable of its own because the plates below hold only a view of it, which must
    // stay valid until they are painted.
    const std::string company = Utf8(tactics.GetTables().forces[force].name.View());
    const std::pair<std::string_view, std::string_view> plates[] = {
        {"gun_pa00_f1", NameOf(LeaderOf(force))},
        {"gun_pa00_f2", kTitles[force]},
        {"gun_pa00_f3", company},
        {"gun_pa00_f4", kLikes[force]}};
    // The cell moves on with each plate, so the plates must be listed in the order of the cells
    // that start at kCellNamePlate.
    for (int cell = kCellNamePlate; const auto& [sheet, text] : plates) {
      const Size size = SizeOf(cell++);
      Canvas plate(size);
      plate.Label({0, 6.5}, text, {.size = 12, .align = Align::kLeft, .maxWidth = 1.0 * size.w});
      // Each sheet stacks the forces downwards, force 0 on top.
      tactics.Paint(sheet, plate, {0, force * size.h});
    }
  }
}

void AddLeaders(TacticsSample& tactics) {
  for (int force = 0; force < kPlayerForceCount; ++force) {
    // Banners and markers run across their sheets, one step per force; the marker of force 2
    // begins at 2 * 26 = 52.
    tactics.Paint("gun_pa05_chara", MakeLeaderBanner(LeaderOf(force)),
                  {force * SizeOf(kCellForcePortrait).w, 0});
    tactics.Paint("gun_chara_icon", MakePortrait(LeaderOf(force), Expression::kCalm, kMarkerSize),
                  {force * kMarkerSize.w, 0});
  }
  tactics.Paint("gun_pa05_b2", MakeArrowButton("◀", 0));
  tactics.Paint("gun_pa05_b1", MakeArrowButton("▶", 16));
  AddNamePlates(tactics);
}

Canvas MakePersonalityChart() {
  Canvas canvas = MakeCellPanel(kCellPersonalityChart);
  DrawTitle(canvas, {16, 21}, "Temper");
  // From here on the origin is the middle of the chart, so the hexagons, axes and words share one
  // center and move together.
  const Canvas::Scope scope = canvas.Place({118, 128});
  // The fills are translucent and lie over one another, so the color deepens towards the middle,
  // where all three overlap.
  for (const int radius : {80, 54, 27}) {
    canvas.Draw(Hexagon({}, radius), kRoyal.Faded(0.2), kSky.Faded(0.3), 1);
  }
  // The upright axis ends on the hexagon's flat sides: they lie 80 * 0.866, or about 69, from the
  // center. The level one stops at 66, short of the corners at 80.
  canvas.Stroke(Line({-66, 0}, {66, 0}) += Line({0, -69}, {0, 69}), kSky.Faded(0.5), 1);
  constexpr Lettering kAxis{.size = 12, .color = kCream, .outline = kNight};
  constexpr Lettering kSubtitle{.size = 11, .color = kCream, .outline = kNight};
  canvas.Label({0, -81}, "Bright 明るさ", kAxis);
  canvas.Label({0, 81}, "Grave 暗さ", kAxis);
  // Beside the hexagon's corners there is no room for a word between them and the frame, so each
  // side's word lies above its corner and its Japanese below, where the hexagon draws back.
  for (const auto& [x, word, subtitle] :
       {std::tuple{-90, "Stern", "厳しさ"}, {90, "Kind", "優しさ"}}) {
    canvas.Label({x, -30}, word, kAxis);
    canvas.Label({x, 30}, subtitle, kSubtitle);
  }
  return canvas;
}

// Fits a cell of kHeartSize with its point at 8, 20. The empty and the full heart both use this
// path, so a full one covers an empty one exactly when their corners meet.
Shape Heart() {
  return Path("M 8 20 C 3 15 1 13 1 10 C 1 5 7 5 8 9 C 9 5 15 5 15 10 C 15 13 13 15 8 20 Z");
}

void AddAffection(TacticsSample& tactics) {
  Canvas panel = MakeCellPanel(kCellAffection);
  DrawTitle(panel, {16, 21}, "Friendship");
  for (int i = 0; i < 10; ++i) {
    // Ten empty hearts, 20 apart, from x 19 to x 199.
    const Canvas::Scope scope = panel.Place({19 + 20 * i, 34});
    panel.Draw(Heart(), kInk.Faded(0.6), kSky.Faded(0.3), 1);
  }
  tactics.Paint("gun_pa07", panel);
  Canvas heart(kHeartSize);
  heart.Draw(Heart(), Paint::Vertical(5, 20, {kRose, kCrimson}), kCream, 1);
  tactics.Paint("gun_heart", heart);
}

void AddSlotPanels(TacticsSample& tactics) {
  Canvas skills = MakeCellPanel(kCellSkillSlotPanel);
  DrawTitle(skills, {16, 23}, "Skills");
  DrawCaption(skills, {108, 23}, "Load");
  skills.Label({176, 23}, "/", {.size = 14});
  tactics.Paint("gun_pa01", skills);

  Canvas units = MakeCellPanel(kCellUnitSlotPanel);
  DrawTitle(units, {16, 23}, "Units");
  DrawCaption(units, {20, 62}, "In the lead ▶");
  tactics.Paint("gun_pa04", units);
}

void AddSortie(TacticsSample& tactics) {
  // The place of the first count, with the distance to the second as its width: the two begin at
  // 430 and 470. The slash and the game's point both come from this, so they move together.
  constexpr Rect kCounts{430, 8, 40, 0};
  Canvas canvas = MakeDimmedScenery(Scenery::kMeadowRoad);
  canvas.Fill(Box({0, 0, 800, 44}), kNight);
  canvas.Fill(Box({0, 44, 800, 3}), kGold);
  DrawHeading(canvas, {10, 4, 270, 38}, "To arms");
  canvas.Label({kCounts.x - 12, 22}, "Placed", {.align = Align::kRight});
  // Midway between two counts of one digit each. They cover 430 to 448 and 470 to 488, and the
  // middle of that is 430 + (40 + 18) / 2 = 459.
  canvas.Label({kCounts.x + (kCounts.w + sample_digits::kHuge.w) / 2, 22}, "/", {.size = 24});
  DrawHint(canvas, kHintArea,
           {"Place a company on the map,", "turn to the next with ◀ ▶,", "and then press Start."});
  // Saved directly, as this picture fills the whole screen and needs no cropping to a page.
  canvas.Save(tactics.GetSample(), "sys\\shutu_bace");
  tactics.SetPoint(kSortieCountPoint, kCounts);

  const Size size = SizeOf(kCellPlaceButton);
  tactics.Paint("shutu_pa00_b1", MakeButtonSheet(size, "Place", kLeaf));
  tactics.Paint("shutu_pa00_b2", MakeButtonSheet(size, "Recall", kCrimson));
  tactics.Paint("shutu_pa00_b3", MakeButtonSheet(size, "Start", kLeaf));
  tactics.Paint("shutu_pa00_b4", MakeButtonSheet(size, "Back"));
}

}  // namespace

void AddForcePages(TacticsSample& tactics) {
  AddLeaders(tactics);
  tactics.Paint("gun_pa06", MakePersonalityChart());
  AddAffection(tactics);
  AddSlotPanels(tactics);
  // The hint is placed by kHintArea in screen coordinates; the crop to the page happens after this
  // painter returns.
  WritePageBackground(tactics, "gun_base", Scenery::kWarRoom, [](Canvas& canvas) {
    DrawHint(canvas, kHintArea,
             {"Click a slot to fill it. Right-click", "to empty it, or to close a list.",
              "Ready? Open the March tab."});
  });
  AddSortie(tactics);
}

}  // namespace hextale
