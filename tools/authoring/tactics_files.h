// Builds the tactics game's tables, layouts, maps and events. Texts are UTF-8.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "authoring/folder_writer.h"
#include "game/data/game_tables.h"

namespace hextale {

/// A record's text field that holds `utf8`, whatever its size: `{.name = Field("Tank")}`.
struct Field {
  explicit Field(std::string_view utf8) : text(Cp932(utf8)) {}

  template <size_t N>
  operator FixedText<N>() const {  // NOLINT(google-explicit-constructor)
    FixedText<N> field;
    field.Set(text);
    return field;
  }

  std::string text;
};

/// A row of a layout table, which grows to hold it.
template <typename Row>
Row& RowOf(LayoutTable<Row>& table, size_t row) {
  if (row >= table.rows.size()) table.rows.resize(row + 1);
  return table.rows[row];
}

/// Writes every table that the game reads at its start or for a new campaign, and the layouts.
void WriteTableFiles(const FolderWriter& folder, const GameTables& tables);

/// Builds a map whose unused entries place nothing, and whose enemy side the computer plays.
class MapBuilder {
 public:
  MapBuilder(std::string_view name, Size size, int terrain);

  stMapData& GetMap() { return map_; }
  const stMapData& GetMap() const { return map_; }

  void SetTerrain(Cell cell, int terrain);
  stMapObject& AddObject(std::string_view name, Cell cell, int category, int owner);
  stMapEnemy& AddUnit(int side, Cell cell, int type, int level = 1);
  void AddDeploymentPoint(Cell cell) { AddUnit(0, cell, 0, 0); }

  void Write(const FolderWriter& folder, int stage, int map) const;

 private:
  stMapData map_;
  size_t entryCount_ = 0;
  size_t objectCount_ = 1;  ///< Object 0 stands for none.
};

/// The events of one map.
void WriteMapEvents(const FolderWriter& folder, int stage, int map,
                    std::span<const BattleEventRecord> events);
/// The events of all maps.
void WriteCommonEvents(const FolderWriter& folder, std::span<const BattleEventRecord> events);

}  // namespace hextale
