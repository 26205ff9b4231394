/*
 * Turns a map's victory settings into a short text of how the battle is won and lost, and counts
 * both sides' units and bases for display. TallyBattle copies the counts into plain numbers, and
 * DrawTallyColumn later prints one figure for both sides from that copy, so a tally can be kept
 * while the battle data changes. The order in which TallySide fills its array is what a column
 * number refers to.
 */
#include "game/screens/battle_summary.h"

#include <fmt/core.h>

#include "game/data/game_tables.h"
#include "game/data/panel_layout.h"
#include "game/modes/drawing.h"
#include "game/modes/layout_painter.h"
#include "game/rules/unit_rules.h"

namespace hextale {
namespace {

constexpr int kTallyDigits = 3;

// kSurvive takes its number from turnLimit; the other numbered cases take theirs from
// victoryCount. With turnLimit 12 the first line begins with 12ターン.
std::string DescribeConditions(const stMapInfo& info) {
  constexpr std::string_view kRout = "すべての敵を倒すと勝利";
  constexpr std::string_view kRouted = "すべての味方を失うと敗北";
  const int count = info.victoryCount;
  switch (info.victoryType) {
    case VictoryType::kRout:
      return fmt::format("{}\n{}", kRout, kRouted);
    case VictoryType::kReduceEnemies:
      return fmt::format("敵の部隊数を{}機まで減らすと勝利\n{}", count, kRouted);
    case VictoryType::kKeepUnits:
      return fmt::format("{}\n味方の部隊数が{}機まで減ると敗北", kRout, count);
    case VictoryType::kTakeBases:
      return fmt::format("敵拠点数を{}カ所以下まで減らすと勝利\n{}", count, kRouted);
    case VictoryType::kKeepBases:
      return fmt::format("{}\n味方拠点数が{}カ所以下まで減ると敗北\n", kRout, count);
    case VictoryType::kDefeatCommanders:
      return fmt::format("敵指揮官を{}人倒すと勝利\n{}", count, kRouted);
    case VictoryType::kKeepCommanders:
      return fmt::format("{}\n味方指揮官を{}人倒されると敗北", kRout, count);
    case VictoryType::kSurvive:
      return fmt::format("{}ターンまで生き残れば勝利\n{}", info.turnLimit, kRouted);
  }
  return "その他";
}

// The third figure is derived: 5 alive and 3 destroyed give 5, 3, 8 and then the bases.
SideTally TallySide(int side) {
  const auto [alive, destroyed] = CountSideUnits(side);
  return {alive, destroyed, alive + destroyed, CountSideBases(side)};
}

}  // namespace

std::string FormatConditions(const stMapInfo& info) { return Cp932(DescribeConditions(info)); }

BattleTally TallyBattle() { return {TallySide(kPlayerSide), TallySide(kEnemySide)}; }

// The column indexes a std::array unchecked, so it must be 0 to 3. Since `at` is a copy, stepping
// it down a row leaves the caller's point alone.
void DrawTallyColumn(const GamePictures& pictures, const BattleTally& tally, int column, Point at,
                     int rowStep) {
  const DigitStrip digits = FindDigitStrip(pictures, kTallyStripRow, PictureList::kBattleParts);
  for (const SideTally& side : tally) {
    DrawNumber(digits.picture, digits.row, at, side[column], kTallyDigits);
    at.y += rowStep;
  }
}

}  // namespace hextale
