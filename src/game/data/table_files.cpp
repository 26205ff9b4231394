/*
 * Reads data files as raw bytes straight into the game's tables, then replaces rows that fail
 * their IsSound check. Fixed tables, campaign tables and battle tables have separate entry points,
 * so each group can be reloaded without the others. A failed read does not stop loading: it leaves
 * a debug line, and the check still runs on whatever the table holds. The loaders share the tables
 * behind Tables(), so each new load overwrites the previous one in place.
 */
#include "game/data/table_files.h"

#include <fmt/core.h>

#include "game/data/file_names.h"
#include "game/data/game_tables.h"
#include "game/data/record_checks.h"
#include "platform/file.h"
#include "platform/platform.h"

namespace hextale {
namespace {

// The file's bytes become the rows without conversion, so the layout of Row has to match the file
// exactly.
template <Record Row>
bool ReadRows(std::string_view name, std::span<Row> rows) {
  return ReadWholeFile(name, {reinterpret_cast<uint8_t*>(rows.data()), rows.size_bytes()});
}

// The index counts from the start of the span that was checked: for a map's own events, 0 is the
// first row of that file, not of the whole event table.
void ReportUnsound(std::string_view name, size_t index) {
  DebugLine(fmt::format("{}: record {} has a value out of range", name, index));
}

template <Record Row>
void EmptyUnsoundRows(std::string_view name, std::span<Row> rows) {
  for (size_t index = 0; index < rows.size(); ++index) {
    if (IsSound(rows[index])) continue;
    ReportUnsound(name, index);
    rows[index] = Row{};
  }
}

template <Record Row, size_t N>
void LoadTable(std::string_view name, std::array<Row, N>& table) {
  // The result is ignored on purpose of the check that follows: rows beyond a short file keep
  // their old values and are tested as well.
  ReadRows<Row>(name, table);
  EmptyUnsoundRows<Row>(name, table);
}

/// Far more places than a screen has room for.
constexpr int64_t kMaxLayoutFileSize = 1 << 20;

template <Record Row>
void LoadLayout(std::string_view name, LayoutTable<Row>& table) {
  const auto contents = ReadFile(name, kMaxLayoutFileSize);
  if (!contents || contents->size() < sizeof(Row)) {
    DebugLine(fmt::format("{} is missing or short", name));
    return;
  }
  ByteReader reader(*contents);
  // The division drops an incomplete row at the end: with rows of 24 bytes, a file of 60 bytes
  // gives 2. On the early return above, the table keeps its old rows.
  table.rows.resize(contents->size() / sizeof(Row));
  for (Row& row : table.rows) reader.Read(row);
}

void LoadForces() {
  // Only the player's forces come from the file; the later rows of the table are not touched.
  const auto forces = std::span(Tables().forces).first(kPlayerForceCount);
  ReadRows(kForceFile, forces);
  // The headquarters fills these in from the script's variables.
  for (ForceRecord& force : forces) {
    force.active = 0;
    force.placement = ForcePlacement::kNotPlaced;
    force.skillCount = 0;
    force.skillPoints = 0;
  }
  // The check has to come after the clearing. It tests `skillCount`, so a stray number in the file
  // would otherwise empty the whole force.
  EmptyUnsoundRows(kForceFile, forces);
}

void LoadMapFile(std::string_view name) {
  stMapData& map = Tables().map;
  // What a missing or short file does not hold is empty, not left over from the last battle.
  map = {};
  // This comes before the read, so that entries beyond the end of a short file count as unused.
  map.entries.fill({.side = stMapEnemy::kUnusedSide});
  ReadWholeFile(name, WritableBytesOf(map));
  // The info goes first because the entry checks below use the map's size; if it is emptied, they
  // are measured against the emptied info.
  EmptyUnsoundRows(name, std::span(&map.info, 1));
  EmptyUnsoundRows(name, std::span(map.locations).first(1));
  EmptyUnsoundRows<stMapObject>(name, map.objects);
  EmptyUnsoundRows<stMapChip>(name, map.chips);
  for (size_t index = 0; index < map.entries.size(); ++index) {
    if (IsSound(map.entries[index], map)) continue;
    ReportUnsound(name, index);
    // All zeros would be a deployment point.
    map.entries[index] = {.side = stMapEnemy::kUnusedSide};
  }
}

void LoadEvents(std::string_view mapEventFile) {
  // One table holds two files: the common events in the first kEventsPerFile rows, the map's own
  // in the last.
  const std::span<BattleEventRecord> events = Tables().events;
  const auto common = events.first(kEventsPerFile);
  const auto own = events.last(kEventsPerFile);
  ReadRows(kCommonEventFile, common);
  // A short read would leave events of the previous battle behind the new ones, so the whole half
  // is cleared, including the rows that were read.
  if (!ReadRows(mapEventFile, own)) std::ranges::fill(own, BattleEventRecord{});
  EmptyUnsoundRows(kCommonEventFile, common);
  EmptyUnsoundRows(mapEventFile, own);
  // Both unit fields start at 0 in every battle, whatever the files hold.
  for (BattleEventRecord& event : events) event.unit1 = event.unit2 = 0;
}

}  // namespace

bool ReadWholeFile(std::string_view name, std::span<uint8_t> buffer) {
  const auto file = OpenFile(name);
  // A file that opens but is too short also ends in the debug line and false.
  if (file && file->ReadAt(0, buffer) == buffer.size()) return true;
  DebugLine(fmt::format("{} is missing or short", name));
  return false;
}

void LoadFixedTables() {
  GameTables& tables = Tables();
  // Terrain, like the skill levels below, is read without a soundness check, as there is no
  // IsSound for its row type.
  ReadRows<stMapKind>(kMapKindFile, tables.mapKinds);
  LoadTable(kCategoryFile, tables.categories);
  LoadTable(kCharBaseFile, tables.charBase);
  LoadTable(kWeaponFile, tables.weapons);
  LoadLayout(kButtonLayoutFile, tables.buttonLayout);
  LoadLayout(kPartsLayoutFile, tables.partsLayout);
  LoadLayout(kMarkLayoutFile, tables.markLayout);
  LoadLayout(kPointLayoutFile, tables.pointLayout);
  LoadLayout(kBattlePartsLayoutFile, tables.battlePartsLayout);
  LoadLayout(kAndroidPartsLayoutFile, tables.androidPartsLayout);
  LoadTable(kMissionFile, tables.missions);
  ReadRows<SkillLevelRecord>(kSkillLevelFile, tables.skillLevels);
}

void ResetCampaignTables() {
  GameTables& tables = Tables();
  tables.system = {};
  tables.system.SetPhase(BattlePhase::kSelect);
  tables.battleUnits.fill({});
  tables.playerUnits.fill({});
  tables.enemyUnits.fill({});
  tables.playerWeapons.fill({});
  tables.enemyWeapons.fill({});
  tables.combatScript.fill({});
  tables.events.fill({});
  tables.unitStock.fill({});

  LoadTable(kSkillFile, tables.skills);
  LoadForces();
  LoadTable(kAreaFile, tables.areas);
  // The progress mark is cleared after reading, so a value in the file has no effect.
  for (AreaBaseRecord& area : tables.areas) area.cleared = 0;
}

void LoadBattleTables(int stage, int map) {
  LoadMapFile(GetMapFileName(stage, map));
  LoadEvents(GetEventFileName(stage, map));
  // The numbers are noted even when a file was missing, since neither loader reports failure.
  Tables().system.stage = stage;
  Tables().system.mapNumber = map;
}

}  // namespace hextale
