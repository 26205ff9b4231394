// The panels that show one unit. In battle each is a backdrop with the portrait and the skills,
// above a status frame, above an attack frame.

#include "game/data/panel_layout.h"
#include "sample/tactics/battle_screen.h"
#include "sample/tactics/digits.h"
#include "sample/tactics/panel_art.h"
#include "sample/tactics/sample_ids.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace art;
using namespace battle_screen;
using namespace panel_art;

// The three parts are stacked without gaps: the status frame starts at 82, the attack frame at 82
// + 132 = 214, and the whole is 344 high.
constexpr Size kBackdropSize{kColumnWidth, 82};
constexpr Size kStatusSize{kColumnWidth, 132};
constexpr Size kAttackSize{kColumnWidth, 130};
// Fails to compile if a part's height is changed without the others or the panel making up for it.
static_assert(kBackdropSize.h + kStatusSize.h + kAttackSize.h == kPlayerPanel.h);

// In the headquarters, between the stock, the status bar and the roster.
constexpr Point kInfoStatusPlace{370, 137};
/// Wider than in battle, to cover the page's hint.
constexpr Rect kInfoAttackFrame = Rect::At({548, 137}, {236, kStatusSize.h});

constexpr Rect kPortrait = Rect::At({5, 7}, kPortraitSize);
// Takes all but its height on the panel from the HP gauge. That comes from the mark of full
// experience, so that gauge and mark stay on one line.
constexpr Rect kExpGauge{kHpGauge.x, kFullExpMark.at.y, kHpGauge.w, kHpGauge.h};
// Relative to the attack frame, unlike the two gauges above, which belong to the status frame.
constexpr Rect kConditionGauge{56, 111, 74, 8};

// The attack frame is a table with a column for each entry.
constexpr int kEntryLeft = 56;
// Entry 0 spans 56 to 106 and entry 1 spans 113 to 163, which leaves 7 between them.
constexpr int kEntryStep = 57;
constexpr int kEntryWidth = 50;
// The lines from top to bottom. Their values also index kAttackCaptions, so both must keep the
// same order.
enum AttackLine { kDamageLine, kCountLine, kHitLine, kRangeLine, kAmmoLine };
constexpr std::string_view kAttackCaptions[] = {"Power", "Blows", "Hit %", "Range", "Ammo"};
// Lines are 16 apart: kHitLine, the third, starts at 26 + 16 * 2 = 58. The last one ends at 106,
// just above the condition gauge at 111.
constexpr int LineTop(int line) { return 26 + 16 * line; }

// Draws the bed in which a gauge fills up. capWidth makes room at the right end for the mark of a
// full gauge, and the negative inset adds a border of 1 all round.
void DrawTrack(Canvas& canvas, Rect gauge, int capWidth) {
  gauge.w += capWidth;
  canvas.Draw(Box(Inset(gauge, -1)), kInk, kSky.Faded(0.4), 1);
}

Canvas MakeStatusFrame() {
  Canvas canvas = MakePanel(kStatusSize, PanelStyle::kDark);
  Caption(canvas, {130, 19}, "Lv", Align::kLeft, 10);
  for (const auto& [gauge, caption] : {std::pair{kHpGauge, "HP"}, {kExpGauge, "EXP"}}) {
    Caption(canvas, {gauge.x, gauge.y - 7}, caption);
    // Both tracks use the cap width of the HP mark, so they come out equally long.
    DrawTrack(canvas, gauge, kFullHpMark.source.w);
  }
  Caption(canvas, {140, 116}, "Move", Align::kRight);
  return canvas;
}

// The contents keep to the left at fixed places, whatever the width. A wider frame only gains free
// space on the right.
Canvas MakeAttackFrame(Size size) {
  Canvas canvas = MakePanel(size, PanelStyle::kDark);
  for (int line = kDamageLine; line <= kAmmoLine; ++line) {
    if (line % 2 == 0) canvas.Fill(Box({7, LineTop(line) - 1, 158, 16}), kSky.Faded(0.1));
    Caption(canvas, {10, LineTop(line) + 7}, kAttackCaptions[line]);
  }
  for (const int entry : {kGroundClass, kAirClass}) {
    const int left = kEntryLeft + entry * kEntryStep;
    canvas.Label({left + kEntryWidth, 16}, entry == kGroundClass ? "Ground" : "Air",
                 {.size = 11, .color = kGold, .align = Align::kRight});
    // The "to" and the slash stand in the gap between two numbers, the first at the entry's left
    // and the second aligned to its right.
    Caption(canvas, {left + 26, LineTop(kRangeLine) + 7}, "to", Align::kCenter, 9);
    Caption(canvas, {left + 25, LineTop(kAmmoLine) + 7}, "/", Align::kCenter);
  }
  Caption(canvas, {10, 115}, "Vigour");
  DrawTrack(canvas, kConditionGauge, 0);
  return canvas;
}

Canvas MakeBackdrop(Color color) {
  Canvas canvas(kBackdropSize);
  canvas.Draw(CutBox(Inset(canvas.GetRect(), 1), 6),
              Paint::Vertical(0, kBackdropSize.h, {color.Darker(0.45), color.Darker(0.75)}), kGold);
  // Keeps the hexagons inside the golden border. The scope needs its name, or it would end before
  // the grid is drawn.
  const Canvas::Scope clip = canvas.Clip(Box(Inset(canvas.GetRect(), 3)));
  DrawHexGrid(canvas, canvas.GetRect(), 14, kCream.Faded(0.06));
  return canvas;
}

void AddFrames(TacticsSample& tactics) {
  // Paints the picture once, at (0, 0) of its sheet, and lets several rows show it in different
  // places. These rows have no frames of their own, so nothing else may be painted there.
  const auto addAll = [&](std::string_view sheet, const Canvas& frame,
                          std::initializer_list<std::pair<int, Point>> places) {
    tactics.Paint(sheet, frame);
    for (const auto& [row, at] : places)
      tactics.SetRow(PartsRow(row), Rect::At(at, frame.GetSize()), sheet);
  };
  constexpr Point kStatus{0, kBackdropSize.h};
  constexpr Point kAttack{0, kBackdropSize.h + kStatusSize.h};
  addAll("qar_pa00", MakeStatusFrame(),
         {{kPlayerStatusFrameRow, kPlayerPanel.Origin() + kStatus},
          {kEnemyStatusFrameRow, kEnemyPanel.Origin() + kStatus},
          {kInfoStatusFrameRow, kInfoStatusPlace}});
  addAll("qar_pa01", MakeAttackFrame(kAttackSize),
         {{kPlayerAttackFrameRow, kPlayerPanel.Origin() + kAttack},
          {kEnemyAttackFrameRow, kEnemyPanel.Origin() + kAttack}});
  // As high as the status frame, beside which it stands. The stripes end at 165, so the emblem
  // centred at 198 fills the free part of the 236.
  Canvas wide = MakeAttackFrame(kInfoAttackFrame.GetSize());
  DrawEmblem(wide, {198, 66}, 24);
  addAll("ta_parts03", wide, {{kInfoAttackFrameRow, kInfoAttackFrame.Origin()}});
}

void AddBackdrops(TacticsSample& tactics) {
  // Both backdrops are frames on one sheet, where each is given its own place, so the two colours
  // don't overwrite each other.
  tactics.SetRow(BattlePartsRow(kPlayerBackdropRow), Rect::At(kPlayerPanel.Origin(), kBackdropSize),
                 "qar_p03", MakeBackdrop(kRoyal));
  tactics.SetRow(BattlePartsRow(kEnemyBackdropRow), Rect::At(kEnemyPanel.Origin(), kBackdropSize),
                 "qar_p03", MakeBackdrop(kCrimson));
  // A place only: this row names no picture.
  tactics.SetRow(BattlePartsRow(kPortraitRow), kPortrait);

  constexpr int kStarSize = 20;
  // A column with one cell for each portrait number, from 0 to kRaiderPortrait, all with the same
  // star. As it is one cell wide, the row's frame count is 1.
  Canvas stars({kStarSize, kStarSize * (sample_ids::kRaiderPortrait + 1)});
  for (int top = 0; top < stars.GetSize().h; top += kStarSize) {
    stars.Draw(Star(CenterOf({0, top, kStarSize, kStarSize}), 9), kGold.Lighter(0.3), kInk, 1.2);
  }
  tactics.SetRow(BattlePartsRow(kPanelEmblemRow), {0, 0, kStarSize, kStarSize}, "qar_chara", stars);
  // Puts the star into the lower left corner of the portrait.
  tactics.SetPoint(kPanelEmblemPoint, {kPortrait.x, kPortrait.y + kPortrait.h - kStarSize});
}

void AddGaugesAndDashes(TacticsSample& tactics) {
  AddGauge(tactics, kHpGaugeRow, kHpGauge, kHpColor);
  AddGauge(tactics, kExpGaugeRow, kExpGauge, kSky);
  AddGauge(tactics, kConditionGaugeRow, kConditionGauge, kEmber);
  for (const FullMark& mark : {kFullHpMark, kFullExpMark}) {
    Canvas cap(mark.source.GetSize());
    cap.Cover(kGold);
    // The marks have fixed places on the sheet and so are painted directly. The dashes below are
    // frames and go wherever room is left.
    tactics.Paint(kPanelPartsSheet, cap, mark.source.Origin());
  }
  // Both are as wide as two digits, since the long one also stands for the number of blows.
  const Size size{2 * sample_digits::kMedium.w, sample_digits::kMedium.h};
  Canvas dash(size);
  // The dash is at the right end, 1 short of the edge, where the last digit of a number would be.
  dash.Fill(Box({size.w - 8, 6, 7, 2}), kStone);
  tactics.SetRow(PartsRow(kShortDashRow), dash.GetRect(), kPanelPartsSheet, dash);
  tactics.SetRow(PartsRow(kLongDashRow), dash.GetRect(), kPanelPartsSheet, dash);
}

void AddStatusPoints(TacticsSample& tactics) {
  tactics.SetPoint(kUnitNamePoint, {9, 10});
  tactics.SetPoint(kUnitLevelPoint, {143, 11});
  // Places here count from the corner of the status frame, as do the gauges' own.
  tactics.SetPoint(kUnitIconPoint, {6, 31});
  tactics.SetPoint(kHpPoint, {106, kHpGauge.y - 14});
  tactics.SetPoint(kHpSlashPoint, {130, kHpGauge.y - 14});
  tactics.SetPoint(kMaxHpPoint, {138, kHpGauge.y - 14});
  tactics.SetPoint(kExpPoint, {0, kExpGauge.y - 14});
  tactics.SetPoint(kCommanderPoint, {10, 90});
  tactics.SetPoint(kUnitKindPoint, {118, 90});
  tactics.SetPoint(kAirClassPoint, {10, 108, 22});
  tactics.SetPoint(kMovePoint, {143, 109});
  // Beside the portrait, on the backdrop above the frame.
  tactics.SetPoint(kSkillsPoint, {kPortrait.x + kPortrait.w + 3, 7 - kBackdropSize.h, 0, 14});
}

void AddAttackPoints(TacticsSample& tactics) {
  // Gives the left edge of a number with so many digits that ends at the entry's right edge, 56 +
  // 50 = 106. Digits have a fixed width, so the widest value expected decides the place.
  const auto rightAligned = [](int digits) {
    return kEntryLeft + kEntryWidth - digits * sample_digits::kMedium.w;
  };
  tactics.SetPoint(kDamagePoint, {rightAligned(3), LineTop(kDamageLine)});
  tactics.SetPoint(kAttackCountPoint, {rightAligned(2), LineTop(kCountLine)});
  tactics.SetPoint(kHitPoint, {rightAligned(3), LineTop(kHitLine)});
  tactics.SetPoint(kRangeMinPoint, {kEntryLeft, LineTop(kRangeLine)});
  tactics.SetPoint(kRangeMaxPoint, {rightAligned(2), LineTop(kRangeLine)});
  // The step of 57 puts the second entry's ammunition at 113, the left edge of its column.
  tactics.SetPoint(kAmmoPoint, {kEntryLeft, LineTop(kAmmoLine), kEntryStep});
  tactics.SetPoint(kMaxAmmoPoint, {rightAligned(2), LineTop(kAmmoLine)});
  // Just right of the gauge, which ends at 56 + 74 = 130.
  tactics.SetPoint(kConditionPoint, {133, kConditionGauge.y - 3});
}

}  // namespace

void AddUnitPanels(TacticsSample& tactics) {
  AddFrames(tactics);
  AddBackdrops(tactics);
  AddGaugesAndDashes(tactics);
  AddStatusPoints(tactics);
  AddAttackPoints(tactics);
}

}  // namespace hextale
