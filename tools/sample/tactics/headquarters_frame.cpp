// What the headquarters' pages share: tabs, status bar, lists, the skill box and the questions.

#include "sample/tactics/headquarters_art.h"
#include "sample/tactics/tactics_sample.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace art;
using namespace headquarters_art;

void DrawTab(Canvas& canvas, std::string_view label, ButtonLook look) {
  constexpr struct {
    Color plate;
    Color text;
  } kLooks[] = {{kNavy, kCream}, {kRoyal, kWhite}, {kGold, kInk}, {kNight, kStone.Darker(0.45)}};
  // Picks the colors by the look's number, so the rows above must stay in the order of ButtonLook.
  const auto& [plate, text] = kLooks[static_cast<int>(look)];
  const auto [w, h] = SizeOf(kCellTab);
  // A pushed tab stands 4 pixels taller than the others. Its label, centered between the top and
  // the cell's end, rises by 2 with it.
  const int top = look == ButtonLook::kPushed ? 3 : 7;
  // The foot lies 2 below the cell, so its outline falls outside the picture and the tab stays
  // open towards the page beneath.
  canvas.Draw(
      Polygon(
          {{2, h + 2}, {2, top + 9}, {11, top}, {w - 11, top}, {w - 2, top + 9}, {w - 2, h + 2}}),
      Paint::Vertical(top, h, {plate.Lighter(0.15), plate}),
      look == ButtonLook::kDisabled ? kNavy : kGold);
  canvas.Label({w / 2.0, (top + h) / 2.0}, label, {.size = 17, .color = text});
}

void AddTabs(TacticsSample& tactics) {
  constexpr std::string_view kLabels[] = {"March", "Companies", "Recruit", "Train", "Relics"};
  // One number picks the label, the picture's name and the cell, so the labels must follow the
  // order of both the tab pictures and the cells from kCellTab on.
  for (int tab = 0; tab < std::ssize(kLabels); ++tab) {
    const Canvas looks = MakeLooks(SizeOf(kCellTab), [&](Canvas& canvas, ButtonLook look) {
      DrawTab(canvas, kLabels[tab], look);
    });
    tactics.Paint(GetPictureNames(PictureList::kTab)[tab], looks, kCells[kCellTab + tab].source);
  }
}

Canvas MakeStatusBar() {
  Canvas canvas = MakeCellPanel(kCellStatusBar);
  DrawCaption(canvas, {16, 15}, "Battles won");
  DrawTitle(canvas, {16, 36}, "Points");
  DrawCaption(canvas, {16, 60}, "Companies");
  DrawCaption(canvas, {146, 60}, "Units");
  return canvas;
}

Canvas MakeSkillBox() {
  Canvas canvas = MakeCellPanel(kCellSkillBox);
  canvas.Stroke(Line({14, 36}, {222, 36}), kGold.Faded(0.6), 1);
  DrawCaption(canvas, {18, 58}, "For");
  DrawCaption(canvas, {18, 76}, "And for");
  DrawCaption(canvas, {18, 94}, "Temper");
  DrawPanel(canvas, {10, 118, 216, 96}, PanelStyle::kWell);
  return canvas;
}

// Serves the learned skills and the roster alike. The page caption has a fixed place, so both
// cells must be large enough to hold 640, 277.
Canvas MakeListPanel(int cell, std::string_view title) {
  Canvas canvas = MakeCellPanel(cell);
  DrawTitle(canvas, {24, 34}, title);
  DrawCaption(canvas, {640, 277}, "Page");
  return canvas;
}

/// The arrow keeps clear of the frame and of the cells, which its own cell touches.
Canvas MakePageButton(std::string_view arrow) {
  // Only the size of the cell is wanted, so it is laid at the origin. The button begins 4 lower
  // and is 8 less high, which leaves 4 pixels free above and below.
  const Rect cell = Rect::At({}, SizeOf(kCellListPageUp));
  return MakeLooks(cell.GetSize(), [&](Canvas& canvas, ButtonLook look) {
    DrawButton(canvas, {cell.x, cell.y + 4, cell.w, cell.h - 8}, arrow, look);
  });
}

Canvas MakeSlots(int cell) {
  // The slots differ in size alone; their colors come from DrawSlot, so skills, units and stock
  // light up in the same way.
  return MakeLooks(SizeOf(cell),
                   [=](Canvas& canvas, ButtonLook look) { DrawSlot(canvas, SizeOf(cell), look); });
}

void AddLists(TacticsSample& tactics) {
  tactics.Paint("gun_pop02", MakeListPanel(kCellSkillListPanel, "Skills learned"));
  tactics.Paint("gun_pop01", MakeListPanel(kCellRosterPanel, "Roster"));
  tactics.Paint("suki_pa01_b1", MakePageButton("▲"));
  tactics.Paint("suki_pa01_b2", MakePageButton("▼"));
  tactics.Paint("gun_pa01_b1", MakeSlots(kCellSkillSlot));
  tactics.Paint("gun_pa04_b1", MakeSlots(kCellUnitSlot));
  tactics.Paint("gun_pa04_b2", MakeSlots(kCellStockEntry));
}

void AddQuestions(TacticsSample& tactics) {
  // Covers the whole screen with a translucent dark, in a picture separate from the question
  // panels, so one shade can do for either size.
  Canvas shade({800, 600});
  shade.Cover(kInk.Faded(0.6));
  tactics.Paint("popback", shade);
  tactics.Paint("heiki_pa00", MakeCellPanel(kCellSmallQuestion));
  // This one stays blank, for it also announces missions in battle.
  tactics.Paint("heiki_pa01", MakeCellPanel(kCellLargeQuestion));
  tactics.Paint("heiki_pa01_b1", MakeButtonSheet(SizeOf(kCellSmallYes), "Yes", kLeaf));
  tactics.Paint("heiki_pa01_b2", MakeButtonSheet(SizeOf(kCellSmallNo), "No", kCrimson));
}

}  // namespace

void AddHeadquartersFrame(TacticsSample& tactics) {
  AddTabs(tactics);
  tactics.Paint("gun_pa02", MakeStatusBar());
  tactics.Paint("gun_pa03", MakeSkillBox());
  AddLists(tactics);
  AddQuestions(tactics);
}

}  // namespace hextale
