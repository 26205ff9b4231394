/*
 * Draws the contents of the two frames of a unit panel from a finished UnitSheet. SheetPainter
 * bundles the pictures, the frame's painter and the sheet, and each of its methods draws one group
 * of figures at points looked up in the layout relative to the frame. The public functions create
 * a painter for one call and choose the groups; DrawForceSkills does without it and reads the
 * force's skills from the tables. A point or row that the layout lacks mostly means that the part
 * is left out.
 */
#include "game/screens/unit_sheet_drawing.h"

#include "game/app/tactics_game.h"
#include "game/data/panel_layout.h"
#include "game/modes/drawing.h"
#include "game/modes/layout_painter.h"
#include "game/rules/unit_sheet.h"

namespace hextale {
namespace {

constexpr Rgb kIdleSkillColor{110, 110, 110};
constexpr int kShortField = 2;
constexpr int kLongField = 3;

// Ties one figure of an attack to its place, its number of digits and the dash that replaces it
// when there is no attack. The member pointer lets a single loop draw every figure.
struct AttackField {
  PanelPointRow point;
  int AttackFigures::*figure;
  int digits;
  PanelPartsRow dash;
};

constexpr AttackField kAttackFields[] = {
    {kAmmoPoint, &AttackFigures::ammo, kShortField, kShortDashRow},
    {kMaxAmmoPoint, &AttackFigures::maxAmmo, kShortField, kShortDashRow},
    {kRangeMinPoint, &AttackFigures::rangeMin, kShortField, kShortDashRow},
    {kRangeMaxPoint, &AttackFigures::rangeMax, kShortField, kShortDashRow},
    {kDamagePoint, &AttackFigures::damage, kLongField, kLongDashRow},
    {kHitPoint, &AttackFigures::hit, kLongField, kLongDashRow},
    {kAttackCountPoint, &AttackFigures::attackCount, kShortField, kLongDashRow},
};

// Keeps references to the frame and the sheet, so it must not outlive the call that made it.
class SheetPainter {
 public:
  SheetPainter(CTacticsGame& game, const LayoutPainter& frame, const UnitSheet& sheet)
      : pictures_(game.GetPictures()),
        parts_(FindDigitStrip(pictures_, kSlashStripRow, PictureList::kBattleParts)),
        frame_(frame),
        sheet_(sheet) {}

  void DrawIdentity() const {
    frame_.Text(kUnitNamePoint, sheet_.weapon.name.View(), PanelText(16));
    if (const auto place = frame_.Locate(kUnitIconPoint)) {
      pictures_.GetUnitIcons().Draw(place->Origin(), kPanelIconFacing, sheet_.weapon.icon,
                                    sheet_.isEnemy ? IconColor::kEnemy : IconColor::kPlayer);
    }
    frame_.Number(kUnitLevelPoint, Font(kLevelStripRow), sheet_.pilot.level, kShortField);
    if (sheet_.commander)
      frame_.Text(kCommanderPoint, sheet_.commander->name.View(), PanelText(14));
    frame_.Text(kUnitKindPoint, sheet_.weapon.GetKindName(), PanelText(14));
  }

  void DrawExp() const {
    // Only the progress within the level is shown: if a level took 100 points, 250 would appear as
    // 50.
    const int exp = sheet_.pilot.exp % kExpPerLevel;
    DrawFraction(kExpPoint, exp, kExpPerLevel, /*slashRise=*/2);
    DrawBar(kExpGaugeRow, exp, kExpPerLevel);
    // The remainder never reaches kExpPerLevel, so the mark already appears one point below it, at
    // 99 if a level took 100.
    if (exp == kExpPerLevel - 1) DrawFullMark(kFullExpMark);
  }

  void DrawHp() const {
    DrawFraction(kHpPoint, sheet_.hp, sheet_.maxHp, /*slashRise=*/0);
    DrawBar(kHpGaugeRow, sheet_.hp, sheet_.maxHp);
    if (sheet_.hp >= sheet_.maxHp) DrawFullMark(kFullHpMark);
  }

  void DrawMovement() const {
    frame_.Text(kAirClassPoint, Cp932(sheet_.weapon.air == kAirClass ? "空" : "陸"), PanelText(14));
    // The move type reuses the point of the air class, moved right by that point's own width, so
    // it follows directly after it.
    frame_.Shifted({GetWidthOf(kAirClassPoint), 0})
        .Text(kAirClassPoint, sheet_.weapon.GetMoveTypeName(), PanelText(14));
    frame_.Number(kMovePoint, Font(kAttackStripRow), sheet_.move, kShortField);
  }

  void DrawAttack(int entry) const {
    // Each attack has a column as wide as the ammo point: entry 0 stays in place and entry 1 moves
    // one width to the right.
    const LayoutPainter column = frame_.Shifted({entry * GetWidthOf(kAmmoPoint), 0});
    const std::optional<AttackFigures>& attack = sheet_.attacks[entry];
    for (const AttackField& field : kAttackFields) {
      if (attack) {
        // The optional is dereferenced first, and the member pointer is then applied to the
        // figures inside it.
        column.Number(field.point, Font(kAttackStripRow), *attack.*field.figure, field.digits);
      } else if (const auto place = column.Locate(field.point)) {
        // Without an attack, each field shows a dash, so it can't be mistaken for a value of 0.
        DrawDash(field.dash, place->Origin());
      }
    }
  }

  void DrawCondition() const {
    DrawBar(kConditionGaugeRow, sheet_.condition, 100);
    frame_.Number(kConditionPoint, Font(kAttackStripRow), sheet_.condition, kLongField);
  }

 private:
  DigitStrip Font(int row) const { return FindDigitStrip(pictures_, row, PictureList::kDigitFont); }

  // Without such a point the width is 0, and whatever is shifted by it stays where it is.
  int GetWidthOf(int pointRow) const { return frame_.Locate(pointRow).value_or(Rect{}).w; }

  /// In the columns of the HP, at the height of `linePoint`.
  void DrawFraction(int linePoint, int value, int maximum, int slashRise) const {
    const auto line = frame_.Locate(linePoint);
    const auto left = frame_.Locate(kHpPoint);
    const auto slash = frame_.Locate(kHpSlashPoint);
    const auto right = frame_.Locate(kMaxHpPoint);
    // All or nothing: a missing place would otherwise leave half a fraction.
    if (!line || !left || !slash || !right) return;
    const auto place = [&](const Rect& column) {
      // The HP line keeps each column's own height. Another line takes only x from the column:
      // with a column at x 40 and the exp line at y 70, the number goes to (40, 70).
      return linePoint == kHpPoint ? column.Origin() : Point{column.x, line->y};
    };
    const DigitStrip digits = Font(kSmallStripRow);
    DrawNumber(digits.picture, digits.row, place(*left), value, kLongField);
    // slashRise lifts the slash alone, by 2 pixels on the exp line and not at all on the HP line.
    DrawNumberSymbol(parts_.picture, parts_.row, place(*slash) - Point{0, slashRise}, '/');
    DrawNumber(digits.picture, digits.row, place(*right), maximum, kLongField);
  }

  void DrawBar(int row, int value, int maximum) const {
    const LayoutRecord* fill = Tables().partsLayout.Find(row);
    if (!fill) return;
    // The row's position is relative to the frame, so the frame's origin is added.
    DrawGauge(parts_.picture, fill, frame_.GetOrigin() + fill->GetPosition(), value, maximum);
  }

  void DrawFullMark(const FullMark& mark) const {
    pictures_.Get(kPanelPartsSheet)
        .Put(frame_.GetOrigin() + mark.at, mark.source, /*transparent=*/true);
  }

  void DrawDash(int row, Point at) const {
    const LayoutRecord* dash = Tables().partsLayout.Find(row);
    if (dash) parts_.picture.Put(at, dash->GetSource(), /*transparent=*/true);
  }

  const GamePictures& pictures_;
  const DigitStrip parts_;
  const LayoutPainter& frame_;
  const UnitSheet& sheet_;
};

}  // namespace

void DrawUnitStatus(CTacticsGame& game, const LayoutPainter& frame, const UnitSheet& sheet) {
  const SheetPainter painter(game, frame, sheet);
  painter.DrawIdentity();
  painter.DrawExp();
  painter.DrawHp();
  painter.DrawMovement();
}

void DrawForceSkills(const LayoutPainter& frame, const stUnit& unit) {
  const auto place = frame.Locate(kSkillsPoint);
  // Force number 0 means that the unit is in no force, so there is nothing to look up.
  if (!place || !unit.IsSide(kPlayerSide) || unit.forceNo == 0) return;
  int line = 0;
  for (const int id : Tables().GetForce(unit.forceNo).skills) {
    const SkillRecord* skill = Tables().FindSkill(id);
    // Skipped before the line is counted, so an unknown id leaves no gap in the list.
    if (!skill) continue;
    // A skill that doesn't apply to the unit's weapon is still listed, but in gray.
    const Rgb color = skill->AppliesTo(unit.GetWeapon()) ? kPanelTextColor : kIdleSkillColor;
    // The height of the point is the line spacing: the third known skill is moved down by 2 * h.
    frame.Shifted({0, line++ * place->h})
        .Text(kSkillsPoint, skill->name.View(), PanelText(12, color));
  }
}

void DrawUnitAttacks(CTacticsGame& game, const LayoutPainter& frame, const UnitSheet& sheet) {
  const SheetPainter painter(game, frame, sheet);
  // The class constants serve as indices of the sheet's attacks and as column numbers, so their
  // values also fix where each attack stands.
  painter.DrawAttack(kGroundClass);
  painter.DrawAttack(kAirClass);
  painter.DrawCondition();
}

}  // namespace hextale
