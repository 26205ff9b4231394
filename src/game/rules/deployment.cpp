#include "game/rules/deployment.h"

#include <algorithm>

#include "game/data/game_tables.h"
#include "game/rules/army.h"
#include "game/rules/hex_geometry.h"
#include "game/rules/unit_rules.h"

namespace hextale {
namespace {

constexpr int kCommanderSlot = 1;
/// What all of the computer's units have for a force number.
constexpr int kEnemyForceNo = 1;
/// After this many cells that will not do, the rest of a force stays off the map.
constexpr int kMaxRefusals = 15;

bool IsFreeEntry(const stUnit& unit) { return unit.state == UnitState::kFree; }

/// Hands out the entries of the battle table that pass a test, in their order and each only once.
class EntrySupply {
 public:
  explicit EntrySupply(bool (*isUsable)(const stUnit&)) : isUsable_(isUsable) {}

  /// Null when there are no more.
  stUnit* Take() {
    while (next_ < kUnitTableSize) {
      stUnit& unit = Tables().battleUnits[next_++];
      if (isUsable_(unit)) return &unit;
    }
    return nullptr;
  }

 private:
  bool (*isUsable_)(const stUnit&);
  int next_ = 0;
};

/// Sets a camp up afresh, and enrols the units that the map brings.
class CampBuilder {
 public:
  CampBuilder(int force, int forceNo) : camp_(Tables().GetForce(force)), forceNo_(forceNo) {
    camp_ = {.active = 1, .placement = ForcePlacement::kPlaced};
  }

  /// A unit for which the camp's list has no room belongs to the camp all the same.
  void Enrol(stUnit& unit) {
    stCharactorBase& pilot = unit.GetCharacter();
    if (count_ < kForceUnitSlots) camp_.units[count_] = unit.tableIndex + 1;
    ++count_;
    pilot.force = unit.forceNo = forceNo_;
    unit.forceSlot = kCommanderSlot + (pilot.IsCommander() ? 0 : count_);
    if (pilot.IsCommander()) camp_.commander = pilot.type - 1;
  }

 private:
  ForceRecord& camp_;
  const int forceNo_;
  int count_ = 0;
};

/// The cells around a deployment point: zig-zag rows across the direction of the march, first those
/// to one side of the point, and once these leave the map those to the other.
class DeploymentSpiral {
 public:
  DeploymentSpiral(Cell point, int direction)
      : point_(point), direction_(direction), rowOrigin_(point), cell_(point) {}

  Cell GetCell() const { return cell_; }

  void Advance() {
    const int turn = place_ % 2 == 1 ? 5 : 2;
    for (int step = 0; step <= place_; ++step) {
      cell_ = Step(cell_, turn + zigzag_);
      zigzag_ = 1 - zigzag_;
    }
    if (++place_ == kRowLength) BeginRow();
  }

 private:
  static constexpr int kRowLength = 7;
  static constexpr int kOnward = 1;
  static constexpr int kBack = 4;

  Cell Step(Cell cell, int turn) const {
    return StepHexDirection(cell, (direction_ + turn) % kHexDirectionCount);
  }

  void BeginRow() {
    place_ = zigzag_ = 0;
    rowOrigin_ = Step(rowOrigin_, turnedBack_ ? kBack : kOnward);
    if (!turnedBack_ && !Tables().map.Contains(rowOrigin_)) {
      turnedBack_ = true;
      rowOrigin_ = Step(point_, kBack);
    }
    cell_ = rowOrigin_;
  }

  const Cell point_;
  const int direction_;
  Cell rowOrigin_;
  Cell cell_;
  int place_ = 0;
  int zigzag_ = 0;
  bool turnedBack_ = false;
};

void EnlistForceUnit(stUnit& unit, int rosterIndex, int forceSlot) {
  unit.Equip(kPlayerSide, rosterIndex);
  unit.state = UnitState::kOffMap;
  unit.aiMode = kAiFighter;
  unit.forceNo = std::max<int>(unit.GetCharacter().force, 0);
  unit.forceSlot = forceSlot;
  unit.hp = unit.GetMaxHp();
  RenewMovePoints(unit);
}

bool IsOfForce(const stUnit& unit, int force) {
  return force > 0 && unit.IsSide(kPlayerSide) && unit.forceNo == force;
}

}  // namespace

void BuildForceUnits() {
  GameTables& tables = Tables();
  tables.battleUnits = {};
  EntrySupply entries(IsFreeEntry);
  for (int number = 1; number <= kPlayerForceCount; ++number) {
    const ForceRecord& force = tables.GetForce(number);
    if (force.active < 1) continue;
    bool hasCommander = false;
    for (int slot = 0; slot < kForceUnitSlots; ++slot) {
      const int rosterIndex = force.units[slot] - 1;
      if (rosterIndex < 0 || tables.playerUnits[rosterIndex].weapon == 0) continue;
      stUnit* unit = entries.Take();
      if (!unit) return;
      EnlistForceUnit(*unit, rosterIndex, hasCommander ? slot + 1 : kCommanderSlot);
      hasCommander = true;
    }
  }
}

void PlaceMapAllies() {
  GameTables& tables = Tables();
  // The allies of a sortie that was called off are still there.
  DismissMapAllies();
  CampBuilder camp(kAlliedCampForce, kAlliedCampForce);
  EntrySupply entries(IsFreeEntry);
  for (const stMapEnemy& entry : tables.map.entries) {
    if (entry.side != kPlayerSide) continue;
    stUnit* unit = entries.Take();
    const int rosterIndex = FindFreeUnitEntry(tables.playerUnits);
    if (!unit || rosterIndex < 0) return;
    if (!unit->CreateFromMapEntry(entry, rosterIndex)) continue;
    camp.Enrol(*unit);
    unit->GetCharacter().sortie = 1;
  }
}

void BuildAlliesOnly() {
  Tables().battleUnits = {};
  PlaceMapAllies();
}

void PlaceMapEnemies() {
  GameTables& tables = Tables();
  tables.enemyUnits = {};
  tables.enemyWeapons = {};
  tables.camp3Force = tables.camp4Force = {};
  CampBuilder camp(kEnemyCampForce, kEnemyForceNo);
  EntrySupply entries(IsSpareBattleEntry);
  for (int index = 0; index < kMapEntryCount; ++index) {
    const stMapEnemy& entry = tables.map.entries[index];
    if (entry.side != kEnemySide) continue;
    stUnit* unit = entries.Take();
    if (!unit) return;
    if (unit->CreateFromMapEntry(entry, index)) camp.Enrol(*unit);
  }
}

void PlaceForce(Cell point, int force) {
  const int direction = Tables().map.locations[0].facing;
  const auto suits = [&](Cell cell, const stUnit& unit) {
    return (cell == point || !IsDeploymentPoint(cell)) && CanPlaceUnitAt(cell, unit.GetWeapon());
  };
  DeploymentSpiral spiral(point, direction);
  int refusals = 0;
  for (stUnit& unit : Tables().battleUnits) {
    if (!IsOfForce(unit, force) || unit.state != UnitState::kOffMap) continue;
    for (; !suits(spiral.GetCell(), unit); spiral.Advance()) {
      if (++refusals == kMaxRefusals) return;
    }
    unit.SetCell(spiral.GetCell());
    unit.facing = direction;
    unit.state = UnitState::kReady;
    spiral.Advance();
  }
}

void RemoveForce(int force) {
  for (stUnit& unit : Tables().battleUnits) {
    if (!IsOfForce(unit, force)) continue;
    unit.SetCell({0, 0});
    unit.facing = 0;
    unit.state = UnitState::kOffMap;
  }
}

bool IsDeploymentPoint(Cell cell) {
  return std::ranges::any_of(Tables().map.entries, [&](const stMapEnemy& entry) {
    return entry.IsDeploymentPoint() && entry.GetCell() == cell;
  });
}

bool CanPlaceUnitAt(Cell cell, const stWeapon& weapon) {
  const stMapData& map = Tables().map;
  // A unit that is in the middle of its move holds its cell too.
  const auto holdsCell = [&](const stUnit& unit) {
    return unit.IsAlive() && unit.GetCell() == cell;
  };
  return map.Contains(cell) && map.GetChip(cell).GetMoveCost(weapon.moveType) != 0 &&
         std::ranges::none_of(Tables().battleUnits, holdsCell);
}

bool IsSpareBattleEntry(const stUnit& unit) {
  return unit.side == 0 || IsFreeEntry(unit) || unit.state == UnitState::kOffMap;
}

}  // namespace hextale
