#include "game/rules/unit_lists.h"

#include <utility>

#include "game/data/game_tables.h"

namespace hextale {
namespace {

constexpr int kDefaultSortieLimit = 30;

bool GoesBefore(const stUnit& unit, const stUnit& other) {
  if (unit.state == UnitState::kFree) return false;
  if (other.state == UnitState::kFree) return true;
  // As unsigned numbers, so that "no icon" comes last.
  return static_cast<uint16_t>(unit.GetWeapon().icon) <
         static_cast<uint16_t>(other.GetWeapon().icon);
}

std::vector<stUnit*> ListUnits(int side, bool ofThatSide) {
  std::vector<stUnit*> units;
  for (stUnit& unit : Tables().battleUnits) {
    const bool hasEntered = unit.state != UnitState::kFree && unit.state != UnitState::kOffMap;
    if (hasEntered && unit.IsSide(side) == ofThatSide) units.push_back(&unit);
  }
  return units;
}

}  // namespace

void SortBattleUnits() {
  // The order that this exchange sort gives to equal icons decides who deploys and acts first.
  BattleUnitTable& units = Tables().battleUnits;
  for (size_t i = 0; i < units.size(); ++i) {
    for (size_t j = i + 1; j < units.size(); ++j) {
      if (GoesBefore(units[j], units[i])) std::swap(units[i], units[j]);
    }
  }
}

std::vector<stUnit*> ListUnitsOfSide(int side) { return ListUnits(side, /*ofThatSide=*/true); }

std::vector<stUnit*> ListUnitsOfOtherSides(int side) {
  return ListUnits(side, /*ofThatSide=*/false);
}

int GetRosterExtent() {
  int extent = kUnitTableSize;
  while (extent > 0 && Tables().playerUnits[extent - 1].weapon == 0) --extent;
  return extent;
}

void MakeReady() {
  const int limit = Tables().map.locations[0].sortieLimit;
  int placesLeft = limit != 0 ? limit : kDefaultSortieLimit;
  for (stUnit& unit : Tables().battleUnits) {
    if (!unit.IsSide(kPlayerSide)) continue;
    unit.state = placesLeft > 0 ? UnitState::kReady : UnitState::kOffMap;
    // Nobody follows a unit that has no class.
    placesLeft = unit.GetWeapon().unitClass != 0 ? placesLeft - 1 : 0;
  }
}

}  // namespace hextale
