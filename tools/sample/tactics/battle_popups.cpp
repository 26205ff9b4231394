// The stage card, the popups and speech boxes over the map, and the two results.

#include "media/graphics/screen.h"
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

constexpr int kConditionsLineHeight = 26;
// Room for three medium digits, 3 * 10 = 30 pixels. A column's x is its left edge, so adding this
// gives the right edge that its heading is set against.
constexpr int kTallyWidth = 3 * sample_digits::kMedium.w;

// Whole pixels only. On a screen of 800 x 600 a size of 460 x 200 lands at 170, 200.
constexpr Rect Centered(Size size) {
  return Rect::At({(kScreenWidth - size.w) / 2, (kScreenHeight - size.h) / 2}, size);
}

void DrawClickHint(Canvas& canvas, Spot at, std::string_view text) {
  Caption(canvas, at, text, Align::kCenter, 13);
}

/// The headings of the tally, whose figures the game prints at these places.
void DrawTallyTable(Canvas& canvas, std::span<const int> columns, int top, int rowStep) {
  // Indexed by column, so there must be between one and four columns; the first and the last of
  // them also set the width of the bands.
  constexpr std::string_view kHeadings[] = {"Alive", "Fallen", "Total", "Bases"};
  const int left = columns.front() - 78;
  // With the popup's columns the bands start at 122 - 78 = 44 and are 326 + 30 + 10 - 44 = 322
  // wide. They are 2 lower than the step, which leaves a gap between the rows.
  const Size row{columns.back() + kTallyWidth + 10 - left, rowStep - 2};
  for (size_t i = 0; i < columns.size(); ++i) {
    Caption(canvas, {columns[i] + kTallyWidth, top - 15}, kHeadings[i], Align::kRight, 13);
  }
  // Stepping top changes only this function's copy. The names sit 7 below it, half the height of a
  // medium digit, to stand level with the figures.
  for (const auto& [name, color] : {std::pair{"Ours", kRoyal}, {"Foes", kCrimson}}) {
    canvas.Fill(RoundedBox(Rect::At({left, top - 3}, row), 4), color.Faded(0.45));
    canvas.Label({left + 10, top + 7}, name, {.size = 14, .align = Align::kLeft});
    top += rowStep;
  }
}

void DrawHowToPlay(Canvas& canvas, const Rect& box) {
  constexpr std::string_view kHints[] = {
      "Click one of your blue units, then the cell it should go to.",
      "Then click a foe to attack, or the unit itself to wait.",
      "Right-click takes a move back. Drag the map to scroll."};
  DrawPanel(canvas, box, PanelStyle::kGlass);
  // In the stage card's box, 92 high, the three hints fall at 24, 46 and 68, which leaves the same
  // 24 below the last as above the first.
  Point at{box.x + box.w / 2, box.y + 24};
  for (const std::string_view hint : kHints) {
    canvas.Label(at, hint, {.size = 13});
    at.y += 22;
  }
}

void AddStageCard(TacticsSample& tactics) {
  constexpr Rect kCard = Centered({460, 200});
  Canvas canvas(kScreenSize);
  canvas.Cover(kNight.Faded(0.3));
  DrawPanel(canvas, kCard, PanelStyle::kGlass);
  DrawEmblem(canvas, {kScreenWidth / 2, kCard.y - 6}, 34);
  DrawHeading(canvas, {kCard.x + 20, kCard.y + 32, kCard.w - 40, 46}, "To Battle");
  DrawClickHint(canvas, {kScreenWidth / 2, kCard.Bottom() - 24}, "Click to begin");
  DrawHowToPlay(canvas, {kCard.x, kCard.y + kCard.h + 16, kCard.w, 92});
  tactics.Paint("bg002", canvas);
  // The picture covers the screen, so this is a place on the screen: 250, 298. Further lines begin
  // at 324 and 350; a fourth would begin at 376, on the click hint.
  tactics.SetPoint(kStageCardPoint, {kCard.x + 80, kCard.y + 98, 0, kConditionsLineHeight});
}

void AddTurnBanner(TacticsSample& tactics) {
  constexpr Rect kBanner = Centered({320, 56});
  Canvas banner = MakePanel(kBanner.GetSize(), PanelStyle::kDark);
  for (const int x : {30, kBanner.w - 30}) DrawEmblem(banner, {x, kBanner.h / 2}, 17);
  tactics.SetRow(PartsRow(kTurnBannerRow), kBanner, "ta_parts00", banner);
  tactics.SetPoint(kTurnBannerPoint, {60, 20});
}

void AddConditionsPopup(TacticsSample& tactics) {
  constexpr int kColumns[] = {122, 190, 258, 326};
  constexpr int kTallyTop = 196;
  constexpr int kTallyStep = 26;
  Canvas popup = MakePanel(kConditionsPopup.GetSize(), PanelStyle::kDark);
  DrawHeading(popup, {20, 20, kConditionsPopup.w - 40, 42}, "Goals");
  DrawTallyTable(popup, kColumns, kTallyTop, kTallyStep);
  tactics.SetRow(PartsRow(kConditionsPopupRow), kConditionsPopup, "ta_parts01", popup);
  tactics.SetPoint(kConditionsTextPoint, {44, 88, 0, kConditionsLineHeight});
  // The four columns take consecutive points from kTallyPoints on, left to right. Each starts at
  // the Ours row and steps down to the Foes row, with the same numbers the table was drawn with.
  int row = kTallyPoints;
  for (const int x : kColumns) tactics.SetPoint(row++, {x, kTallyTop, 0, kTallyStep});
}

/// With a tail towards its side's panel. It holds three lines of 20 letters.
Canvas MakeSpeechBox(Size size, Color color, int towards) {
  constexpr int kTail = 14;
  Canvas canvas(size);
  // The box is drawn once, with its tail on the left, around an origin at the middle of the top
  // edge. For towards = 1 the x scale is -1, which mirrors it so that the tail comes out on the
  // right.
  const Canvas::Scope scope = canvas.Place({size.w / 2, 0}, -towards, 1);
  const int left = -size.w / 2;
  canvas.Draw(RoundedBox({left + kTail, 2, size.w - kTail - 2, size.h - 4}, 12),
              Paint::Vertical(0, size.h, {kCream, kParchment}), color, 3);
  canvas.Fill(Polygon({{left, 30}, {left + kTail, 20}, {left + kTail, 40}}), color);
  return canvas;
}

void AddSpeechBoxes(TacticsSample& tactics) {
  constexpr int kLineHeight = 26;
  tactics.SetRow(PartsRow(kPlayerSpeechRow), kPlayerSpeech, "ta_parts09",
                 MakeSpeechBox(kPlayerSpeech.GetSize(), kRoyal, /*towards=*/-1));
  tactics.SetRow(PartsRow(kEnemySpeechRow), kEnemySpeech, "ta_parts10",
                 MakeSpeechBox(kEnemySpeech.GetSize(), kCrimson, /*towards=*/1));
  // The text starts 18 inside either box. The player's tail takes 14 on the left, hence 14 + 18 =
  // 32, while the enemy's box begins at 2, hence 20. Changing kTail means moving the player's
  // point too.
  tactics.SetPoint(kPlayerSpeechPoint, {32, 14, 0, kLineHeight});
  tactics.SetPoint(kEnemySpeechPoint, {20, 14, 0, kLineHeight});
}

void AddResults(TacticsSample& tactics) {
  constexpr Rect kPlate{210, 150, 380, 290};
  constexpr Rect kHeading{kPlate.x + 16, kPlate.y + 24, kPlate.w - 32, 60};
  // What both results share, painted from back to front. The plate must follow the figures, since
  // they reach 20 pixels under it on either side: the left one ends at 230 and the plate begins at
  // 210.
  const auto begin = [&](Canvas canvas, std::string_view title, Expression mood) {
    DrawFigure(canvas, {-30, 210, 260, 390}, Figure::kCaptain, mood);
    DrawFigure(canvas, {570, 210, 260, 390}, Figure::kPrincess, mood);
    DrawPanel(canvas, kPlate, PanelStyle::kGlass);
    DrawHeading(canvas, kHeading, title);
    DrawClickHint(canvas, {kScreenWidth / 2, kPlate.Bottom() - 24}, "Click to go on");
    return canvas;
  };

  Canvas victory = begin(MakeScenery(Scenery::kMeadowRoad), "Victory", Expression::kHappy);
  Caption(victory, kResultTextPosition + Point{320, 8}, "turns taken", Align::kRight, 13);
  Caption(victory, kResultTextPosition + Point{320, 24}, "points gained", Align::kRight, 13);
  DrawTallyTable(victory, kResultTallyX, kResultTallyY, kResultTallyStep);
  tactics.Paint("bg004", victory);

  Canvas defeat = begin(MakeBackdrop({}, Scenery::kNightCamp), "Defeat", Expression::kSad);
  defeat.Label({kScreenWidth / 2, 300}, "The company falls back", {.size = 20});
  defeat.Label({kScreenWidth / 2, 330}, "to fight another day.", {.size = 20});
  tactics.Paint("bg003", defeat);
}

}  // namespace

void AddBattlePopups(TacticsSample& tactics) {
  AddStageCard(tactics);
  AddTurnBanner(tactics);
  AddConditionsPopup(tactics);
  AddSpeechBoxes(tactics);
  AddResults(tactics);
  // Its picture is the headquarters' large question box.
  tactics.SetRow(PartsRow(kSubMissionPopupRow), Centered({236, 135}));
}

}  // namespace hextale
