// All data of the tactics game. A screen keeps nothing that has to outlast a visit: it is all here.
//
// What comes from a file or a save has been checked (record_checks.h), so a record's fields can be
// used as indexes as they are. Whoever stores a value from elsewhere has to keep that true.
#pragma once

#include <array>
#include <memory>

#include "game/data/campaign_records.h"
#include "game/data/layout_records.h"
#include "game/data/map_records.h"
#include "game/data/unit_records.h"

namespace hextale {

inline constexpr int kCharTypeCount = 64;
inline constexpr int kWeaponTypeCount = 64;
inline constexpr int kMapKindCount = 32;
inline constexpr int kCategoryCount = 32;
inline constexpr int kMissionCount = 150;
inline constexpr int kSkillCount = 200;
inline constexpr int kAreaCount = kStageCount * kLocationsPerStage;
inline constexpr int kUnitTableSize = 128;
/// The first half of the events is common to all battles, the second is the map's own.
inline constexpr int kEventsPerFile = 256;
inline constexpr int kEventCount = 2 * kEventsPerFile;

using UnitTable = std::array<stCharactorBase, kUnitTableSize>;
using UnitWeaponTable = std::array<stWeapon, kUnitTableSize>;
using BattleUnitTable = std::array<stUnit, kUnitTableSize>;
using SkillTable = std::array<SkillRecord, kSkillCount>;
using AreaTable = std::array<AreaBaseRecord, kAreaCount>;

/// The index in the area table of a stage and a location that both count from 0, or -1.
constexpr int FindAreaIndex(int stageIndex, int locationIndex) {
  if (!InRange(stageIndex, kStageCount) || !InRange(locationIndex, kLocationsPerStage)) return -1;
  return stageIndex * kLocationsPerStage + locationIndex;
}

struct GameTables {
  // Read once.
  std::array<stCharactorBase, kCharTypeCount> charBase{};
  std::array<stWeapon, kWeaponTypeCount> weapons{};
  std::array<stMapKind, kMapKindCount> mapKinds{};
  std::array<stMapCategory, kCategoryCount> categories{};
  std::array<MissionRecord, kMissionCount> missions{};
  std::array<SkillLevelRecord, kDevTrackCount> skillLevels{};
  LayoutTable<stButtonCood> buttonLayout;
  LayoutTable<stPartsCood> partsLayout;
  LayoutTable<stMarkCood> markLayout;
  LayoutTable<PointCoordRecord> pointLayout;
  LayoutTable<stPartsCood> battlePartsLayout;
  LayoutTable<stPartsCood> androidPartsLayout;

  // The campaign.
  stSystem system;
  SkillTable skills{};
  AreaTable areas{};
  std::array<ForceRecord, kForceCount> forces{};
  UnitTable playerUnits{};
  UnitWeaponTable playerWeapons{};
  UnitTable unitStock{};

  // The battle.
  stMapData map;
  std::array<BattleEventRecord, kEventCount> events{};
  BattleUnitTable battleUnits{};
  UnitTable enemyUnits{};
  UnitWeaponTable enemyWeapons{};
  ForceRecord camp3Force;
  ForceRecord camp4Force;
  CombatScript combatScript{};

  UnitTable& GetUnitTable(int side) { return side == kPlayerSide ? playerUnits : enemyUnits; }
  UnitWeaponTable& GetWeaponTable(int side) {
    return side == kPlayerSide ? playerWeapons : enemyWeapons;
  }
  /// `number` is one of 1 .. kForceCount.
  ForceRecord& GetForce(int number) { return forces[number - 1]; }

  // Ids count from 1. Null for any other id.
  SkillRecord* FindSkill(int id);
  const MissionRecord* FindMission(int id) const;
  /// The area of the current sortie, or null.
  AreaBaseRecord* FindCurrentArea();

  /// A new pilot of a character type that exists, in no force. The level is clamped.
  stCharactorBase MakePilot(int type, int level) const;

  /// The place of one of `battleUnits` in that table.
  int IndexOf(const stUnit& unit) const { return static_cast<int>(&unit - battleUnits.data()); }
  // Records refer to a battle unit by its index + 1, and to none by 0.
  uint32_t GetUnitReference(const stUnit* unit) const { return unit ? IndexOf(*unit) + 1 : 0; }
  stUnit* GetReferencedUnit(uint32_t reference);
};

/// The index of the table's first free entry, or -1.
int FindFreeUnitEntry(const UnitTable& table);

/// Copies `entry` into the first unmarked place, unless the stock has its type or is full.
void AddToStock(UnitTable& stock, const stCharactorBase& entry);

/// Owns the tables, which start out all zero. One exists at a time.
class GameTablesOwner {
 public:
  GameTablesOwner();
  ~GameTablesOwner();

 private:
  friend GameTables& Tables();

  static inline GameTables* current_ = nullptr;
  std::unique_ptr<GameTables> tables_;
};

/// The tables of the owner that exists.
inline GameTables& Tables() { return *GameTablesOwner::current_; }

}  // namespace hextale
