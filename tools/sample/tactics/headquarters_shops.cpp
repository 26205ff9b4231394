// The two pages on which points are spent: recruiting and training.

#include "game/data/headquarters_layout.h"
#include "sample/tactics/headquarters_art.h"
#include "sample/tactics/tactics_sample.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace art;
using namespace headquarters_art;

// The first track, within its panel; the others follow like their buttons.
constexpr int kTrackStep = SizeOf(kCellTrackButton).h;
// The level, the pips and the cost all take their height from this middle of the first button, so
// they stay in line with it when the button's cell moves.
constexpr int kTrackMiddle = RectOf(kCellTrackButton).y + kTrackStep / 2;
constexpr Point kLevelAt{130, kTrackMiddle - 10};
constexpr Rect kPip{172, kTrackMiddle - 8, 18, 16};
// A pip is 18 wide and its well, one pixel larger on each side, is 20, so a step of 21 keeps
// neighbouring wells one pixel apart.
constexpr int kPipStep = 21;
constexpr Point kCostAt{422, kTrackMiddle - 7};

Canvas MakeStockPanel() {
  Canvas canvas = MakeCellPanel(kCellStockPanel);
  DrawTitle(canvas, {22, 32}, "For hire");
  DrawCaption(canvas, {22, 256}, "Right-click: back");
  DrawCaption(canvas, {222, 264}, "Page");
  return canvas;
}

// The names are indexed by track number and follow the order of the Track enum in skills.cpp: its
// support track shows as "Supply", its special track as "Cunning".
Canvas MakeTrackPanel() {
  constexpr std::string_view kNames[kDevTrackCount] = {"Attack", "Defence", "Supply", "Cunning"};
  Canvas canvas = MakeCellPanel(kCellTrackPanel);
  for (int track = 0; track < kDevTrackCount; ++track) {
    // Moving the origin down by one step lets every track use the coordinates of the first.
    const Canvas::Scope scope = canvas.Place({0, track * kTrackStep});
    if (track > 0) canvas.Stroke(Line({14, 8}, {484, 8}), kSky.Faded(0.2), 1);
    DrawTitle(canvas, {18, kTrackMiddle}, kNames[track]);
    DrawCaption(canvas, {kLevelAt.x - 16, kTrackMiddle}, "Lv");
    // Levels run from 0 to kMaxDevLevel inclusive, which gives kMaxDevLevel + 1 wells. They belong
    // to the panel's picture, while AddTracks stores the bright pip as a row of its own with the
    // same rectangle and step.
    for (int level = 0; level <= kMaxDevLevel; ++level) {
      DrawPanel(canvas, Inset(kPip, -1).Moved({level * kPipStep, 0}), PanelStyle::kWell);
    }
    DrawCaption(canvas, {kCostAt.x - 22, kTrackMiddle}, "Next");
  }
  return canvas;
}

void AddTracks(TacticsSample& tactics) {
  tactics.SetRow(BattlePartsRow(kTrackPanelRow), RectOf(kCellTrackPanel), "suki_pa00",
                 MakeTrackPanel());
  tactics.SetRow(BattlePartsRow(kTrackButtonRow), RectOf(kCellTrackButton), "suki_pa00_b1",
                 MakeLooks(SizeOf(kCellTrackButton), [](Canvas& canvas, ButtonLook look) {
                   DrawButton(canvas, {0, 6, 28, 34}, "+", look, kLeaf);
                 }));
  Canvas pip(kPip.GetSize());
  pip.Cover(Paint::Vertical(0, kPip.h, {kCream, kGold, kEmber}));
  tactics.SetRow(BattlePartsRow(kTrackPipRow), kPip, "suki_pa00_metar", pip);
  // This is no area: the first half is the place on the first track, the second half the step to
  // the next one. The cost point below works the same way.
  tactics.SetPoint(kTrackLevelPoint, Rect::At(kLevelAt, {0, kTrackStep}));
  // The first half stays zero because the pip row already holds the first pip's place. The width
  // is the step per level, the height the step per track.
  tactics.SetPoint(kTrackPipSteps, {0, 0, kPipStep, kTrackStep});
  tactics.SetPoint(kTrackCostPoint, Rect::At(kCostAt, {0, kTrackStep}));
}

void AddSkillCells(TacticsSample& tactics) {
  constexpr Rect kEntry = RectOf(kCellSkillListEntry);
  // The picture is inset by 3 on each side but repeats at the entry's full size, so neighbouring
  // cells are 6 pixels apart.
  constexpr Rect kCell = Inset(kEntry, 3);
  Canvas cell(kCell.GetSize());
  cell.Cover(kInk.Mixed(kNight, 0.5));
  cell.Stroke(Line({0, kCell.h}, {kCell.w, kCell.h}), kRoyal);
  tactics.SetRow(BattlePartsRow(kSkillCellRow), kCell, "suki_pa01_p1", cell);
  tactics.SetPoint(kSkillCellSteps, Rect::At({}, kEntry.GetSize()));
}

void AddAnnouncement(TacticsSample& tactics) {
  constexpr Rect kBox{158, 180, 236, 226};
  Canvas canvas = MakePanel(kBox.GetSize());
  DrawTitle(canvas, {24, 66}, "A new skill!");
  DrawPanel(canvas, {8, 84, 220, 48}, PanelStyle::kWell);
  DrawEmblem(canvas, {118, 164}, 24);
  canvas.Label({118, 205}, "Click to go on", {.size = 13, .color = kSky});
  tactics.SetRow(BattlePartsRow(kAnnouncementRow), kBox, "suki_pop1", canvas);
  // The skill appears to the right of the box, at the same height and with the same size: x is 158
  // + 236 + 12 = 406.
  tactics.SetPoint(kAnnouncedSkillPoint, kBox.Moved({kBox.w + 12, 0}));
}

}  // namespace

void AddUnitsPage(TacticsSample& tactics) {
  tactics.Paint("heiki_pop_00", MakeStockPanel());
  WritePageBackground(tactics, "heiki_base_shozoku", Scenery::kHarbour, [](Canvas& canvas) {
    DrawHint(
        canvas, {24, 96, 274, 150},
        {"Click an empty place in the", "roster to hire a new unit,", "or a unit to re-arm it.", "",
         "New units join the fight once", "you put them in a company."});
  });
}

void AddSkillPage(TacticsSample& tactics) {
  AddTracks(tactics);
  AddSkillCells(tactics);
  AddAnnouncement(tactics);
  WritePageBackground(tactics, "suki_base", Scenery::kForest, [](Canvas& canvas) {
    DrawHint(canvas, {548, 137, 236, 122},
             {"Press + to train. Higher levels", "bring new skills, which you can",
              "then give to your companies.", "", "Point at a skill to read about it."});
  });
}

}  // namespace hextale
