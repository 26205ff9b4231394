/*
 * Looks up records in the shared tables, makes pilots, fills the stock and ties the tables'
 * lifetime to their owner. Ids and unit references count from 1, so a lookup by either takes 1 off
 * and checks the range before it indexes.
 */
#include "game/data/game_tables.h"

#include <algorithm>

namespace hextale {

SkillRecord* GameTables::FindSkill(int id) {
  return InRange(id - 1, kSkillCount) ? &skills[id - 1] : nullptr;
}

const MissionRecord* GameTables::FindMission(int id) const {
  return InRange(id - 1, kMissionCount) ? &missions[id - 1] : nullptr;
}

AreaBaseRecord* GameTables::FindCurrentArea() {
  const int index = system.GetAreaIndex();
  return index >= 0 ? &areas[index] : nullptr;
}

stCharactorBase GameTables::MakePilot(int type, int level) const {
  stCharactorBase pilot = charBase[type];
  pilot.type = type;
  pilot.StartAtLevel(level);
  pilot.force = 0;
  pilot.sortie = 0;
  return pilot;
}

stUnit* GameTables::GetReferencedUnit(uint32_t reference) {
  // Reference 0 wraps round to the largest uint32_t, far past the table, and so gives null.
  return InRange(reference - 1, kUnitTableSize) ? &battleUnits[reference - 1] : nullptr;
}

int FindFreeUnitEntry(const UnitTable& table) {
  for (int index = 0; index < kUnitTableSize; ++index) {
    if (table[index].weapon == 0) return index;
  }
  return -1;
}

void AddToStock(UnitTable& stock, const stCharactorBase& entry) {
  const auto hasType = [&](const stCharactorBase& held) {
    return held.stockMark != 0 && held.type == entry.type;
  };
  if (std::ranges::any_of(stock, hasType)) return;
  const auto place = std::ranges::find(stock, 0, &stCharactorBase::stockMark);
  // The copy brings its own stockMark; with 0 there, the place would still count as free.
  if (place != stock.end()) *place = entry;
}

GameTablesOwner::GameTablesOwner() : tables_(std::make_unique<GameTables>()) {
  current_ = tables_.get();
}

GameTablesOwner::~GameTablesOwner() { current_ = nullptr; }

}  // namespace hextale
