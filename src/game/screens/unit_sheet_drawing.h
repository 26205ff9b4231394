// Fills in the two frames of a unit panel.
#pragma once

namespace hextale {

class CTacticsGame;
class LayoutPainter;
struct stUnit;
struct UnitSheet;

/// The unit's name, icon, level, force, experience, HP and movement.
void DrawUnitStatus(CTacticsGame& game, const LayoutPainter& frame, const UnitSheet& sheet);

/// The skills of a player's unit's force; those that do not apply to the unit are grey.
void DrawForceSkills(const LayoutPainter& frame, const stUnit& unit);

/// The two attack entries and the condition.
void DrawUnitAttacks(CTacticsGame& game, const LayoutPainter& frame, const UnitSheet& sheet);

}  // namespace hextale
