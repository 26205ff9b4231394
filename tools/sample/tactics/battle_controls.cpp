// The backdrop and the buttons of the battle screens, and the deployment screen's caption.

#include "game/data/battle_layout.h"
#include "media/graphics/screen.h"
#include "sample/art/buttons.h"
#include "sample/art/ornaments.h"
#include "sample/tactics/battle_screen.h"
#include "sample/tactics/tactics_sample.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace art;

/// A button takes the mouse one row beyond its area. There is no further gap, since the map would
/// scroll while the mouse crossed it.
Rect GetButtonArea(int place) {
  constexpr Size kSize{124, 34};
  // The buttons stand flush with the screen's right edge. Each place is 35 pixels below the last,
  // the 34 of the button and the one extra row, so place 4 starts 140 pixels below the first.
  return Rect::At({kScreenWidth - kSize.w, battle_screen::kButtons.y + place * (kSize.h + 1)},
                  kSize);
}

void AddTextButton(TacticsSample& tactics, BattleButtonRow row, const Rect& area,
                   std::string_view sheet, std::string_view label, Color color = kRoyal) {
  // The sheet is made from the area's own size, so the picture and the part that takes the mouse
  // cannot drift apart.
  tactics.SetRow(ButtonRow(row), area, sheet, MakeButtonSheet(area.GetSize(), label, color));
}

void AddAutoBattleButton(TacticsSample& tactics, const Rect& area) {
  // Four frames side by side, where the fourth is the look while auto battle can be stopped.
  Canvas sheet({4 * area.w, area.h});
  const auto frame = [&](int column) { return Rect::At({column * area.w, 0}, area.GetSize()); };
  // Each look's number is its column, so the looks must be numbered 0 to 2. A look numbered 3
  // would be painted over by the \"Stop auto\" frame.
  for (const ButtonLook look : {ButtonLook::kNormal, ButtonLook::kCursorOn, ButtonLook::kPushed}) {
    DrawButton(sheet, frame(static_cast<int>(look)), "Auto", look);
  }
  DrawButton(sheet, frame(3), "Stop auto", ButtonLook::kCursorOn, kLeaf);
  tactics.SetRow(ButtonRow(kAutoBattleButtonRow), area, "autobattle_b", sheet);
}

/// To the right of the unit list's grid.
void AddScrollBar(TacticsSample& tactics) {
  // The down arrow's area is the up arrow's moved 326 pixels down, from y 79 to y 405, so moving
  // kUp moves both.
  constexpr Rect kUp{772, 79, 26, 26};
  constexpr Rect kDown = kUp.Moved({0, 326});
  // One sheet serves both arrows: a column for each arrow and a row for each look, 52 by 78 pixels
  // in all.
  Canvas arrows({2 * kUp.w, 3 * kUp.h});
  for (const ButtonLook look : {ButtonLook::kNormal, ButtonLook::kCursorOn, ButtonLook::kPushed}) {
    const Rect area = Rect::At({0, static_cast<int>(look) * kUp.h}, kUp.GetSize());
    DrawButton(arrows, area, "▲", look);
    DrawButton(arrows, area.Moved({kUp.w, 0}), "▼", look);
  }
  tactics.SetRow(ButtonRow(kScrollUpRow), kUp, "ta_btn06", arrows);
  // No second sheet is painted. Starting 26 pixels to the right picks the column with the down
  // arrow.
  tactics.SetRow(ButtonRow(kScrollDownRow), kDown).srcX = kUp.w;

  // The thumb's row gets its size but no place on the screen: its rectangle starts at the origin.
  Canvas thumb({kUp.w, 48});
  thumb.Draw(RoundedBox(Inset(thumb.GetRect(), 4), 6), kGold);
  tactics.SetRow(PartsRow(kScrollThumbRow), thumb.GetRect(), "ta_parts02", thumb);
}

void AddBackdrop(TacticsSample& tactics) {
  Canvas backdrop(kScreenSize);
  // The cover must come first, as it would hide the grid.
  backdrop.Cover(kNight.Darker(0.4));
  DrawHexGrid(backdrop, kScreenRect, 30, kNavy.Faded(0.6));
  tactics.Paint("bg005", backdrop);
}

/// Its left part stays clear, for the map's panel lies there.
void AddDeploymentCaption(TacticsSample& tactics) {
  // The plate starts at x 96 and ends at 96 + 242 = 338, the canvas's right edge. The words are
  // centred on the plate, at x 217, and not on the canvas, whose middle is x 169.
  Canvas caption({338, 43});
  const Rect plate{96, 0, 242, 43};
  DrawPanel(caption, plate);
  const Spot center = CenterOf(plate);
  caption.Label(center + Spot(0, -7), "Click a red cell to deploy", {.size = 13, .color = kGold});
  caption.Label(center + Spot(0, 8), "Right-click to go back", {.size = 11});
  tactics.Paint("shutu_pa01", caption);
}

}  // namespace

// The places 0 to 4 fix the order of the column from top to bottom, so a button put in between
// means renumbering those below it. The Close button lies outside the column and brings its own
// area.
void AddBattleControls(TacticsSample& tactics) {
  AddBackdrop(tactics);
  AddTextButton(tactics, kSystemButtonRow, GetButtonArea(0), "system_b", "Menu");
  AddTextButton(tactics, kConditionsButtonRow, GetButtonArea(1), "qar_pa05", "Goals");
  AddTextButton(tactics, kUnitListButtonRow, GetButtonArea(2), "qar_pa06", "Units");
  AddAutoBattleButton(tactics, GetButtonArea(3));
  AddTextButton(tactics, kEndTurnButtonRow, GetButtonArea(4), "qar_pa07", "End turn", kCrimson);
  AddTextButton(tactics, kCloseButtonRow, battle_screen::kCloseButton, "ta_btn04", "Close");
  AddScrollBar(tactics);
  AddDeploymentCaption(tactics);
}

}  // namespace hextale
