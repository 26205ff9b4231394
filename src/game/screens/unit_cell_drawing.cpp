/*
 * Draws what stands inside one cell of a unit grid, at a position that the caller gives, with the
 * frame left to the caller. The three public functions differ in where their figures come from: a
 * battle unit, a roster entry or a stock entry. They share the helpers for the name, the kind icon
 * and the unit icon, and keep no state between calls.
 */
#include "game/screens/unit_cell_drawing.h"

#include "game/app/tactics_game.h"
#include "game/data/panel_layout.h"
#include "game/modes/drawing.h"
#include "game/modes/layout_painter.h"

namespace hextale {
namespace {

constexpr Point kKindIconOffset{64, 30};
constexpr Point kPriceOffset{62, 64};
constexpr Point kUnitIconOffset{6, 26};
constexpr int kLevelDigits = 2;
constexpr int kPriceDigits = 4;

void DrawNameAndKind(CTacticsGame& game, Point at, const stWeapon& weapon) {
  LayoutPainter(game, at).Text(kCellNamePoint, weapon.name.View(), PanelText(12));
  // Kind 0 has no icon. The others count from 1, so kind 3 takes the third icon of the sheet, at x
  // = 2 * width.
  if (weapon.kind == 0) return;
  const Rect source = Rect::At({(weapon.kind - 1) * kKindIconSize.w, 0}, kKindIconSize);
  game.GetPictures().Get(kKindIconSheet).Put(at + kKindIconOffset, source, /*transparent=*/true);
}

void DrawLevelAndHp(CTacticsGame& game, Point at, int level, int hp, int maxHp) {
  const GamePictures& pictures = game.GetPictures();
  const LayoutPainter cell(game, at);
  cell.Number(kCellLevelPoint, FindDigitStrip(pictures, kLevelStripRow, PictureList::kDigitFont),
              level, kLevelDigits);
  // Where the layout has no place for the gauge, the level is still drawn.
  if (const auto place = cell.Locate(kCellGaugePoint)) {
    DrawGauge(GetPartsPicture(pictures, kTallyStripRow), Tables().partsLayout.Find(kCellGaugeRow),
              place->Origin(), hp, maxHp);
  }
}

void DrawIcon(CTacticsGame& game, Point at, const stWeapon& weapon, IconColor color) {
  game.GetPictures().GetUnitIcons().Draw(at + kUnitIconOffset, kPanelIconFacing, weapon.icon,
                                         color);
}

IconColor GetIconColor(const stUnit& unit) {
  // Having acted outranks the side, so an enemy that has acted also gets the acted color.
  if (unit.state == UnitState::kActed) return IconColor::kActed;
  return unit.IsSide(kEnemySide) ? IconColor::kEnemy : IconColor::kPlayer;
}

}  // namespace

void DrawBattleUnitCell(CTacticsGame& game, Point at, const stUnit& unit) {
  DrawNameAndKind(game, at, unit.GetWeapon());
  DrawLevelAndHp(game, at, unit.GetCharacter().level, unit.hp, unit.GetMaxHp());
  DrawIcon(game, at, unit.GetWeapon(), GetIconColor(unit));
}

void DrawRosterCell(CTacticsGame& game, Point at, const stCharactorBase& entry) {
  if (entry.weapon == 0) return;
  const stWeapon& weapon = entry.GetWeaponRecord();
  DrawNameAndKind(game, at, weapon);
  // The weapon's maximum is passed as both values, so a roster entry's gauge is full.
  DrawLevelAndHp(game, at, entry.level, weapon.maxHp, weapon.maxHp);
  DrawIcon(game, at, weapon, IconColor::kPlayer);
}

void DrawStockCell(CTacticsGame& game, Point at, const stCharactorBase& entry) {
  if (entry.weapon == 0) return;
  const stWeapon& weapon = entry.GetWeaponRecord();
  DrawNameAndKind(game, at, weapon);
  const DigitStrip digits =
      FindDigitStrip(game.GetPictures(), kSmallStripRow, PictureList::kDigitFont);
  DrawNumber(digits.picture, digits.row, at + kPriceOffset, weapon.price, kPriceDigits);
  DrawIcon(game, at, weapon, IconColor::kPlayer);
}

}  // namespace hextale
