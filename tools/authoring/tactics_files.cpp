/*
 * Writes the tactics game's data as the raw bytes of its records, so a change to a record's layout
 * in memory changes the files too. MapBuilder fills a single map record, hands out its object and
 * unit entries in the order of the calls, and writes it whole.
 */
#include "authoring/tactics_files.h"

#include <vector>

#include "game/data/file_names.h"

namespace hextale {
namespace {

template <Record Row>
void WriteRows(const FolderWriter& folder, std::string_view name, std::span<const Row> rows) {
  folder.Write(name, {reinterpret_cast<const uint8_t*>(rows.data()), rows.size_bytes()});
}

template <Record Row>
void WriteLayout(const FolderWriter& folder, std::string_view name, const LayoutTable<Row>& table) {
  WriteRows<Row>(folder, name, table.rows);
}

void WriteEvents(const FolderWriter& folder, std::string_view name,
                 std::span<const BattleEventRecord> events) {
  // Works on a copy, so that the file has exactly kEventsPerFile records while the caller's list
  // stays as it is. Default records fill up a shorter list.
  std::vector<BattleEventRecord> padded(events.begin(), events.end());
  padded.resize(kEventsPerFile);
  WriteRows<BattleEventRecord>(folder, name, padded);
}

}  // namespace

void WriteTableFiles(const FolderWriter& folder, const GameTables& tables) {
  folder.Write(kMapKindFile, BytesOf(tables.mapKinds));
  folder.Write(kCategoryFile, BytesOf(tables.categories));
  folder.Write(kCharBaseFile, BytesOf(tables.charBase));
  folder.Write(kWeaponFile, BytesOf(tables.weapons));
  folder.Write(kMissionFile, BytesOf(tables.missions));
  folder.Write(kSkillLevelFile, BytesOf(tables.skillLevels));
  folder.Write(kSkillFile, BytesOf(tables.skills));
  folder.Write(kAreaFile, BytesOf(tables.areas));
  // Only the first kPlayerForceCount rows of the forces go into this file.
  WriteRows(folder, kForceFile, std::span(tables.forces).first(kPlayerForceCount));
  WriteLayout(folder, kButtonLayoutFile, tables.buttonLayout);
  WriteLayout(folder, kPartsLayoutFile, tables.partsLayout);
  WriteLayout(folder, kMarkLayoutFile, tables.markLayout);
  WriteLayout(folder, kPointLayoutFile, tables.pointLayout);
  WriteLayout(folder, kBattlePartsLayoutFile, tables.battlePartsLayout);
  WriteLayout(folder, kAndroidPartsLayoutFile, tables.androidPartsLayout);
}

MapBuilder::MapBuilder(std::string_view name, Size size, int terrain) {
  map_.info.name = Field(name);
  map_.info.width = size.w;
  map_.info.height = size.h;
  map_.info.turnLimit = 30;
  map_.info.computerSide[kEnemySide] = 1;
  // Entries have to be marked as unused, because side 0 has a meaning: AddDeploymentPoint adds its
  // entries with it.
  map_.entries.fill({.side = stMapEnemy::kUnusedSide});
  // Sets all chips, whatever `size` is, so SetTerrain is needed only for the exceptions.
  for (stMapChip& chip : map_.chips) chip.kind = terrain;
}

void MapBuilder::SetTerrain(Cell cell, int terrain) {
  map_.chips.at(CellIndex(cell)).kind = terrain;
}

// Links both ways: the chip gets the object's number, from 1, and the object gets the cell. The
// result refers to the entry inside the map, so further fields can be set through it until Write
// is called.
stMapObject& MapBuilder::AddObject(std::string_view name, Cell cell, int category, int owner) {
  map_.chips.at(CellIndex(cell)).object = objectCount_;
  stMapObject& object = map_.objects.at(objectCount_++);
  object.name = Field(name);
  object.owner = owner;
  object.x = cell.x;
  object.y = cell.y;
  object.category = category;
  return object;
}

stMapEnemy& MapBuilder::AddUnit(int side, Cell cell, int type, int level) {
  // With all entries taken, at() throws instead of writing past the end.
  stMapEnemy& entry = map_.entries.at(entryCount_++);
  entry.side = side;
  entry.x = cell.x;
  entry.y = cell.y;
  entry.type = type;
  entry.level = level;
  return entry;
}

// Leaves the builder unchanged, so the same map can be written under several numbers.
void MapBuilder::Write(const FolderWriter& folder, int stage, int map) const {
  folder.Write(GetMapFileName(stage, map), BytesOf(map_));
}

void WriteMapEvents(const FolderWriter& folder, int stage, int map,
                    std::span<const BattleEventRecord> events) {
  WriteEvents(folder, GetEventFileName(stage, map), events);
}

void WriteCommonEvents(const FolderWriter& folder, std::span<const BattleEventRecord> events) {
  WriteEvents(folder, kCommonEventFile, events);
}

}  // namespace hextale
