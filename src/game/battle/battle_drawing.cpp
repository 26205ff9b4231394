/*
 * Paints the battle from back to front and moves its animated marks on by a frame. The ground
 * comes first, then the range, objects, units and gauges, and finally the cursor and the marks
 * that must not be covered. What appears depends on the phase, the selected unit, the move map and
 * the target forecasts, which are read here but not changed. DrawUnits does write to the units: it
 * stores where each was drawn, and the gauges take their place from that.
 */
#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/battle/hit_mark_mode.h"
#include "game/battle/mark_modes.h"
#include "game/data/battle_layout.h"
#include "game/modes/drawing.h"

namespace hextale {
namespace {

// A unit that has acted is shown as spent during its own side's turn. In the other side's turn it
// goes back to its side's colour.
IconColor GetIconColor(const stUnit& unit) {
  if (unit.state == UnitState::kActed && unit.IsSide(Tables().system.side))
    return IconColor::kActed;
  return unit.IsSide(kPlayerSide) ? IconColor::kPlayer : IconColor::kEnemy;
}

}  // namespace

void CBattleMapMode::Print() {
  auto& statusMarks = *game_.GetModeAs<CStatusMarkMode>(kModeStatusMark);
  statusMarks.Advance();
  // Phases wait for these to end, so they run on even when nothing is drawn.
  GetHitMarks().Advance();
  // The map is the base for the rest, so when its background can't be drawn the whole frame is
  // skipped.
  if (!DrawMapBackground(pictures_)) return;
  DrawMoveRange();
  game_.GetMode(kModeObjectMark)->Print();
  DrawUnits();
  DrawHpGauges();
  game_.GetMode(kModeCursorMarker)->Print();
  statusMarks.DrawStatusMarks();
  DrawTargetMarks();
  GetHitMarks().Print();
}

void CBattleMapMode::DrawMoveRange() const {
  const BattlePhase first = BattlePhase::kUnitSelected;
  // The comparison below relies on the order of BattlePhase. On the player's turn the range stays
  // in view from selection through the phases after a move, while for the other side it shows in
  // kUnitSelected alone.
  const BattlePhase last = system_.side == kPlayerSide ? BattlePhase::kMovedWithTarget : first;
  if (!selected_ || system_.phase < first || system_.phase > last) return;
  const CPicture& sheet = pictures_.Get(kRangeSheet);
  const int column = selected_->IsSide(system_.side) ? kOwnRangeColumn : kOtherRangeColumn;
  const Rect map = GetMapRect();
  for (int y = 0; y < map.h; ++y) {
    for (int x = 0; x < map.w; ++x) {
      // The move map holds the latest search, whoever made it, so the range is right only while
      // that search belongs to the selected unit.
      if (moveMap_.GetValueAt({x, y}) != kUnreached) DrawCellMark(sheet, column, {x, y});
    }
  }
}

Point CBattleMapMode::GetDrawPosition(const stUnit& unit) const {
  const Point at = CellToScreen(unit.GetCell());
  // Just the selected unit can be between two cells, and only while it moves along a path that has
  // begun. The others stand exactly on their cell.
  if (&unit != selected_ || system_.phase != BattlePhase::kMove || move_.position < 0) return at;
  const Point step = CellToScreen(move_.GetNextCell()) - at;
  // Multiplying before dividing keeps the fraction in whole numbers. If a step took 8 frames and
  // spanned 48 pixels, frame 2 would give 48 * 2 / 8 = 12, while 2 / 8 first would give 0.
  return at + Point{step.x * move_.frame / kFramesPerStep, step.y * move_.frame / kFramesPerStep};
}

void CBattleMapMode::DrawUnits() {
  const CPicture& emblems = pictures_.Get("emblem_00");
  const stPartsCood* emblem = Tables().partsLayout.Find(kMapEmblemRow);
  for (stUnit& unit : Tables().battleUnits) {
    if (!unit.IsAvailable()) continue;
    const Point at = GetDrawPosition(unit);
    // Stored for DrawHpGauges, which runs afterwards; this is how a gauge follows a unit between
    // two cells.
    unit.SetScreenPos(at);
    DrawUnitPiece(pictures_, unit, at, GetIconColor(unit));
    if (emblem && unit.IsForceCommander()) {
      emblems.Put(at + emblem->GetPosition(),
                  emblem->GetSource(0, unit.GetDisplayCharacter().portrait), /*transparent=*/true);
    }
  }
}

void CBattleMapMode::DrawHpGauges() const {
  const auto& layout = Tables().partsLayout;
  for (const stUnit& unit : Tables().battleUnits) {
    const bool own = unit.IsSide(kPlayerSide);
    const stPartsCood* fill = layout.Find(own ? kPlayerHpFillRow : kEnemyHpFillRow);
    // Without a layout row for the fill there is no gauge for that side, and the unit is skipped.
    if (!unit.IsAvailable() || !fill) continue;
    DrawGauge(pictures_.Get(PictureList::kBattleParts, fill), fill,
              unit.GetScreenPos() + fill->GetPosition(), unit.hp, unit.GetMaxHp(),
              layout.Find(own ? kPlayerHpEmptyRow : kEnemyHpEmptyRow));
  }
}

void CBattleMapMode::DrawTargetMarks() const {
  const bool choosing = system_.phase == BattlePhase::kUnitSelected ||
                        system_.phase == BattlePhase::kMovedNoTarget ||
                        system_.phase == BattlePhase::kMovedWithTarget;
  // Marks are hidden while a unit of another side is selected, but having nothing selected doesn't
  // hide them.
  if (!choosing || (selected_ && !selected_->IsSide(kPlayerSide))) return;
  const CPicture& sheet = pictures_.Get(kTargetSheet);
  for (const stUnit& unit : Tables().battleUnits) {
    // Forecasts are stored by a unit's place in battleUnits, so both must keep the same order.
    const TargetForecast& forecast = targets_.forecasts[Tables().IndexOf(unit)];
    // An expected damage of -1 means there is no forecast for the unit. A forecast of 0 is still
    // marked.
    if (!unit.IsAvailable() || forecast.expectedDamage == -1) continue;
    // Targets that can't be hit use a second set of columns after the first. If there were 4
    // ratings, rating 2 would take column 2 normally and column 6 at a hit rate of 0.
    const int firstColumn = forecast.hitRate == 0 ? kTargetRatingCount : 0;
    DrawCellMark(sheet, firstColumn + forecast.rating, unit.GetCell());
  }
}

}  // namespace hextale
