// The figures by which the status panels describe a unit, with its force's skills counted in.
#pragma once

#include <array>
#include <optional>

#include "game/data/unit_records.h"

namespace hextale {

struct AttackFigures {
  int ammo = 0;
  int maxAmmo = 0;
  int rangeMin = 0;
  int rangeMax = 0;
  int damage = 0;  ///< The mean of one hit.
  int hit = 0;
  int attackCount = 0;

  friend bool operator==(const AttackFigures&, const AttackFigures&) = default;
};

struct UnitSheet {
  const stCharactorBase& pilot;
  const stWeapon& weapon;
  bool isEnemy = false;
  const stCharactorBase* commander = nullptr;  ///< Null outside a force.
  int hp = 0;
  int maxHp = 0;
  int move = 0;
  int condition = 100;  ///< The percent of its damage that it deals.
  /// Against ground and air units; empty for an entry without attacks.
  std::array<std::optional<AttackFigures>, 2> attacks;
};

/// With a target, the hit and the damage against its class are those against that very unit.
UnitSheet DescribeUnit(const stUnit& unit, const stUnit* target = nullptr);

/// An entry of the roster or of the stock, as it would enter a battle.
UnitSheet DescribeRosterEntry(const stCharactorBase& entry);

}  // namespace hextale
