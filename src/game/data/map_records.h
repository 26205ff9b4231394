// A battle map, its terrain and its events, as the data files and saves store them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/arithmetic.h"
#include "game/data/unit_records.h"

namespace hextale {

/// Every map lies in the upper left of a grid of this many columns and rows.
inline constexpr int kGridSize = 32;
inline constexpr int kGridCells = kGridSize * kGridSize;
inline constexpr int kMapEntryCount = 128;
inline constexpr int kMapObjectCount = 64;

constexpr bool IsInsideGrid(Cell cell) {
  return InRange(cell.x, kGridSize) && InRange(cell.y, kGridSize);
}
/// A cell's packed index, also called its node.
constexpr int CellIndex(Cell cell) { return cell.x + cell.y * kGridSize; }
constexpr Cell CellOfIndex(int index) { return {index % kGridSize, index / kGridSize}; }

/// A kind of terrain. Both tables go by movement type.
struct stMapKind {
  FixedText<16> name;
  std::array<int16_t, 32> defence{};   ///< Percent.
  std::array<int16_t, 40> moveCost{};  ///< 0 or less is impassable.
};
static_assert(sizeof(stMapKind) == 160 && offsetof(stMapKind, moveCost) == 80);

enum CategoryFlag : uint16_t { kCategoryCapturable = 1, kCategoryBase = 2 };

/// The terrain kind of the facilities that get a mark of their own.
inline constexpr int kSpecialFacilityKind = 16;

/// A kind of map object.
struct stMapCategory {
  FixedText<32> name;
  int16_t kindOverride = 0;  ///< Unless 0, the terrain kind of the object's cell.
  int16_t durability = 0;
  uint16_t categoryFlags = 0;
  uint16_t spare1 = 0;
  uint32_t supplyMask = 0;  ///< A bit for each movement type that it supplies.
  std::array<uint8_t, 20> spare2{};

  bool IsCapturable() const { return categoryFlags & kCategoryCapturable; }
  bool IsBase() const { return categoryFlags & kCategoryBase; }
  bool SuppliesMoveType(int moveType) const { return supplyMask >> moveType & 1; }
};
static_assert(sizeof(stMapCategory) == 64 && offsetof(stMapCategory, supplyMask) == 40);

enum class VictoryType : uint16_t {
  kRout,
  kReduceEnemies,
  kKeepUnits,
  kTakeBases,
  kKeepBases,
  kDefeatCommanders,
  kKeepCommanders,
  kSurvive,
};

struct stMapInfo {
  std::array<uint8_t, 4> spare1{};
  FixedText<32> name;
  int16_t width = 0;
  int16_t height = 0;
  int16_t turnLimit = 0;
  uint16_t spare2 = 0;
  VictoryType victoryType = VictoryType::kRout;  ///< Any other value acts like kRout.
  int16_t victoryCount = 0;
  uint16_t firstSide = 0;                          ///< The side that moves first, less 1.
  std::array<uint8_t, kSideCount> computerSide{};  ///< Not 0 for a side that the computer plays.
  std::array<uint8_t, 11> spare3{};
};
static_assert(sizeof(stMapInfo) == 64 && offsetof(stMapInfo, victoryType) == 44 &&
              offsetof(stMapInfo, computerSide) == 50);

enum PlaceFlag : uint16_t { kNotPlacedAtStart = 1 };

/// A unit that the map brings, or with side 0 a point where the player may deploy a force.
struct stMapEnemy {
  static constexpr int16_t kUnusedSide = -1;

  int16_t side = 0;
  int16_t x = 0;
  int16_t y = 0;
  int16_t facing = 0;
  int16_t level = 0;
  int16_t type = 0;
  uint16_t charFlags = 0;
  uint16_t placeFlags = 0;
  int16_t aiMode = 0;
  std::array<uint8_t, 14> spare{};

  Cell GetCell() const { return {x, y}; }
  bool IsDeploymentPoint() const { return side == 0; }
  bool PlacesUnit() const { return type != 0 && !(placeFlags & kNotPlacedAtStart); }
};
static_assert(sizeof(stMapEnemy) == 32 && offsetof(stMapEnemy, aiMode) == 16);

/// A base or another facility.
struct stMapObject {
  FixedText<32> name;
  uint16_t owner = 0;
  int16_t x = 0;
  int16_t y = 0;
  int16_t durability = 0;
  uint16_t category = 0;  ///< 0 for no object.
  std::array<uint8_t, 22> spare{};

  Cell GetCell() const { return {x, y}; }
  const stMapCategory& GetCategory() const;
  bool IsOwnedBy(int side) const { return owner == side; }
  bool IsCapturableBy(int side) const;
  bool SuppliesMoveType(int moveType) const;
  /// Hands the object to that side; true when it is a base.
  bool Capture(int side);
};
static_assert(sizeof(stMapObject) == 64 && offsetof(stMapObject, category) == 40);

/// Where the camera starts, and how the player's forces deploy.
struct stMapLocation {
  int16_t x = 0;
  int16_t y = 0;
  int16_t facing = 0;
  int16_t sortieLimit = 0;  ///< For the automatic sortie; 0 means 30.
  std::array<uint8_t, 8> spare{};

  Cell GetCell() const { return {x, y}; }
};
static_assert(sizeof(stMapLocation) == 16);

/// One cell of the current map.
struct stMapChip {
  int16_t kind = 0;
  uint16_t object = 0;  ///< 0 for none.

  bool HasObject() const { return object != 0; }
  stMapObject& GetMapObject() const;
  /// Its own terrain kind, unless its object's category overrides that.
  int GetEffectiveKind() const;
  const stMapKind& GetMapKind() const;
  int GetDefence(int moveType) const;
  /// 0 when impassable, and never negative.
  int GetMoveCost(int moveType) const;
  bool IsCapturableBy(int side) const;
  bool SuppliesUnit(int side, int moveType) const;
};
static_assert(sizeof(stMapChip) == 4);

/// A map file.
struct stMapData {
  stMapInfo info;
  std::array<stMapEnemy, kMapEntryCount> entries{};
  std::array<stMapObject, kMapObjectCount> objects{};
  std::array<stMapLocation, 4> locations{};  ///< Only the first is used.
  std::array<stMapChip, kGridCells> chips{};

  bool Contains(Cell cell) const {
    return InRange(cell.x, info.width) && InRange(cell.y, info.height);
  }
  /// An empty chip for a cell outside the grid.
  stMapChip GetChip(Cell cell) const {
    return IsInsideGrid(cell) ? chips[CellIndex(cell)] : stMapChip{};
  }
};
static_assert(sizeof(stMapData) == 12416 && offsetof(stMapData, objects) == 4160 &&
              offsetof(stMapData, locations) == 8256 && offsetof(stMapData, chips) == 8320);

enum class EventTrigger : int16_t {
  kTurnStart,
  kAttack,
  kDestroyed,
  kKill,
  kDamaged,
  kWait,
  kMissionAchieved,
};

/// A dialogue or a reinforcement. Where a field has two meanings, the second is a reinforcement's.
struct BattleEventRecord {
  // The values of `speaker1` that make the record a reinforcement.
  static constexpr int16_t kReinforcement = -2;
  static constexpr int16_t kCommanderReinforcement = -3;

  EventTrigger trigger = EventTrigger::kTurnStart;
  int16_t turn = 0;  ///< For a dialogue, -99 .. -1 is a chance in percent.
  int16_t speaker1 = 0;
  int16_t speaker2 = 0;  ///< Or the camp.
  int16_t levelMin = 0;  ///< Or the character type.
  int16_t levelMax = 0;  ///< Or the level.
  int16_t varTest1 = 0;  ///< Or the column.
  int16_t varTest2 = 0;  ///< Or the row.
  int16_t count = 0;     ///< How often it may still fire; negative for ever.
  int16_t option = 0;    ///< Not 0 when the second speaker talks first; or the `aiMode`.
  FixedText<96> text1;
  FixedText<96> text2;
  FixedText<16> voice1;
  FixedText<16> voice2;
  uint32_t unit1 = 0;  ///< The speakers, as unit references; see GameTables::GetReferencedUnit.
  uint32_t unit2 = 0;
  std::array<uint8_t, 4> spare{};

  bool IsReinforcement() const {
    return trigger == EventTrigger::kTurnStart &&
           (speaker1 == kReinforcement || speaker1 == kCommanderReinforcement);
  }
};
static_assert(sizeof(BattleEventRecord) == 256 && offsetof(BattleEventRecord, text1) == 20 &&
              offsetof(BattleEventRecord, unit1) == 244);

}  // namespace hextale
