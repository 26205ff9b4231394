// Pilots, unit types and the units of a battle, as the data files and saves store them. The fields
// called `spare` are kept with their records and never interpreted.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/geometry.h"
#include "base/text.h"

namespace hextale {

struct stMapEnemy;
struct stWeapon;

/// A cell of the battle map: x is the column, y the row.
using Cell = Point;
inline constexpr Cell kNoCell{-1, -1};

inline constexpr int kPlayerSide = 1;
inline constexpr int kEnemySide = 2;
inline constexpr int kSideCount = 3;  ///< Side 0 is nobody.

inline constexpr int kMaxLevel = 99;
inline constexpr int kExpPerLevel = 100;
inline constexpr int kMaxExp = 9899;

// The values of stWeapon::air. They also number the attack entries and the ammunition slots.
inline constexpr int kGroundClass = 0;
inline constexpr int kAirClass = 1;

inline constexpr int kAttackEntryCount = 4;
inline constexpr int kMoveTypeCount = 7;
inline constexpr int kUnitKindCount = 8;
inline constexpr int kUnitClassCount = 6;
inline constexpr int kUnitIconCount = 64;
inline constexpr int kPortraitCount = 64;
inline constexpr int kHexDirectionCount = 6;

enum CharFlag : uint16_t { kCharCommander = 1 };
enum WeaponFlag : uint16_t {
  kWeaponCaptures = 1,
  kWeaponIgnoresZones = 2,
  kWeaponAttacksAfterMoving = 4,
};
enum AttackFlag : uint16_t { kAttackFirstStrike = 1, kAttackIgnoresTerrain = 2 };

/// A character type, or the pilot of one unit in a unit table or in the stock.
struct stCharactorBase {
  FixedText<32> name;
  int16_t level = 0;
  uint16_t exp = 0;
  int16_t agility = 0;
  int16_t accuracy = 0;
  int16_t recovery = 0;
  uint16_t charFlags = 0;
  uint16_t weapon = 0;  ///< The unit type; 0 marks a free entry.
  int16_t portrait = 0;
  int16_t type = 0;
  int16_t spare1 = 0;
  int16_t force = 0;      ///< A force number; 0 or -1 for none.
  int16_t stockMark = 0;  ///< Not 0 in a stock entry that is in use.
  int16_t sortie = 0;     ///< 1 for a unit that only lasts for one battle.
  std::array<uint8_t, 6> spare2{};

  bool IsCommander() const { return charFlags & kCharCommander; }
  /// Stores at most kMaxExp; a negative value counts as too large.
  void SetExp(int value);
  /// Puts the pilot at the very start of a level, which is clamped to 1 .. kMaxLevel.
  void StartAtLevel(int newLevel);
  const stWeapon& GetWeaponRecord() const;
};
static_assert(sizeof(stCharactorBase) == 64 && offsetof(stCharactorBase, level) == 32 &&
              offsetof(stCharactorBase, weapon) == 44 && offsetof(stCharactorBase, force) == 52);

struct stDefence {
  int16_t damagePercent = 0;  ///< Of the rolled damage.
  int16_t criticalBonus = 0;  ///< For the attacker.
  std::array<uint8_t, 12> spare{};
};
static_assert(sizeof(stDefence) == 16);

/// One armament of a unit type.
struct stOffence {
  FixedText<32> name;
  uint16_t targetClass = 0;  ///< Used against a defender whose `air` is this.
  int16_t damageMin = 0;
  int16_t damageMax = 0;
  int16_t attackCount = 0;
  int16_t ammo = 0;  ///< The capacity; with 0 the armament cannot be used.
  int16_t hit = 0;
  int16_t rangeMin = 0;
  int16_t rangeMax = 0;
  int16_t spare1 = 0;
  uint16_t attackFlags = 0;
  std::array<uint8_t, 12> spare2{};

  bool HasFirstStrike() const { return attackFlags & kAttackFirstStrike; }
};
static_assert(sizeof(stOffence) == 64 && offsetof(stOffence, attackFlags) == 50);

/// A unit type, or one unit's own copy of it.
struct stWeapon {
  FixedText<32> name;
  uint16_t air = 0;
  uint16_t moveType = 0;
  int16_t maxHp = 0;
  int16_t evasion = 0;
  int16_t recovery = 0;
  int16_t move = 0;
  uint16_t weaponFlags = 0;
  int16_t icon = 0;
  uint16_t unitClass = 0;
  uint16_t price = 0;
  uint16_t kind = 0;
  std::array<uint8_t, 10> spare1{};
  std::array<stDefence, 4> defence{};  ///< By the attacker's `air`.
  std::array<stOffence, kAttackEntryCount> attack{};
  std::array<uint8_t, 16> spare2{};

  /// Null when there is no such entry.
  const stOffence* GetAttack(int entry) const;
  /// The first attack entry against that class, or -1.
  int FindAttackForClass(int targetClass) const;

  /// What the panels call the movement type and the kind, as game text.
  std::string GetMoveTypeName() const;
  std::string GetKindName() const;
};
static_assert(sizeof(stWeapon) == 400 && offsetof(stWeapon, kind) == 52 &&
              offsetof(stWeapon, defence) == 64 && offsetof(stWeapon, attack) == 128);

enum class UnitState : uint16_t { kFree, kReady, kMoved, kActed, kDestroyed, kOffMap };

enum class UnitStatus : uint16_t {
  kNormal,
  kSlowed,    ///< Half the move points and no evasion.
  kWeakened,  ///< Deals half the damage.
};

/// The values of stUnit::aiMode. The wary ones keep out of cells that the enemy threatens.
enum AiMode : int16_t {
  kAiWaryFighter,
  kAiWaryGuard,
  kAiWaryCapturer,
  kAiFighter,
  kAiGuard,
  kAiCapturer,
};

/// The values of stUnit::aiFlag: what the unit is busy with in this turn.
enum AiCommand : int16_t { kAiNoCommand = 0, kAiRecover = 1, kAiCapture = 5 };

/// A unit of the current battle.
struct stUnit {
  UnitState state = UnitState::kFree;
  uint16_t side = 0;
  int16_t x = 0;
  int16_t y = 0;
  int16_t facing = 0;
  int16_t hp = 0;
  int16_t movePoints = 0;
  int16_t aiMode = 0;
  std::array<int16_t, kAttackEntryCount> ammo{};
  uint16_t tableIndex = 0;   ///< In its side's unit table.
  uint16_t weaponIndex = 0;  ///< In its side's weapon table.
  UnitStatus status = UnitStatus::kNormal;
  int16_t aiFlag = 0;
  int16_t aiCount = 0;
  int16_t moveX = 0;  ///< Where the computer plans to move it; -1 for nowhere.
  int16_t moveY = 0;
  int16_t spare1 = 0;
  uint32_t aiTarget = 0;  ///< A unit reference; see GameTables::GetReferencedUnit.
  int16_t startX = 0;
  int16_t startY = 0;
  int32_t screenX = 0;
  int32_t screenY = 0;
  uint8_t spare2 = 0;
  uint8_t forceNo = 0;    ///< 1 for all of the computer's units; 0 for none.
  uint8_t forceSlot = 0;  ///< 1 for the commander.
  std::array<uint8_t, 5> spare3{};

  /// Whether it stands on the map, ready or not.
  bool IsAvailable() const { return state == UnitState::kReady || state == UnitState::kActed; }
  /// Like IsAvailable, but also in the moment at the end of a move.
  bool IsAlive() const { return IsAvailable() || state == UnitState::kMoved; }
  bool IsSide(int other) const { return side == other; }
  bool IsForceCommander() const { return forceNo != 0 && forceSlot == 1; }

  Cell GetCell() const { return {x, y}; }
  Cell GetMoveCell() const { return {moveX, moveY}; }
  Cell GetStartCell() const { return {startX, startY}; }
  Point GetScreenPos() const { return {screenX, screenY}; }
  void SetCell(Cell cell);
  void SetMoveCell(Cell cell);
  void SetStartCell(Cell cell);
  void SetScreenPos(Point position);

  stCharactorBase& GetCharacter() const;
  /// Whose name and portrait stand for the unit: its force's commander, if it has a force.
  const stCharactorBase& GetDisplayCharacter() const;
  stWeapon& GetWeapon() const;

  /// Frees the entry and forgets its plans.
  void Reset();
  /// Makes this a fresh unit of `newSide` whose pilot is in entry `index` of that side's unit table
  /// already: it gets its own copy of the unit type, and full HP, moves and ammunition.
  void Equip(int newSide, int index);
  /// Fills entry `index` of the side's tables and this unit; false when the entry places nobody.
  bool CreateFromMapEntry(const stMapEnemy& entry, int index);

  /// With the force's skills.
  int GetMaxHp() const;
  /// A whole turn's move points. The force's skills count only as far as `bonus` has them.
  int GetTurnMovePoints(int bonus = 0) const;
  /// Never leaves less than 0.
  void SpendMovePoints(int cost);

  bool CanCapture() const;
  bool CanAttackAfterMoving() const;
  bool IgnoresZones() const;

  /// Whether it is armed against the other's class at all, whatever ammunition is left.
  bool CanAttackClassOf(const stUnit& other) const;
  /// Null without such an armament or without ammunition in the class's slot.
  const stOffence* GetAttackForClass(int targetClass) const;
  void UseAmmoAgainst(const stUnit& other);
  void RefillAmmo();

  /// The percent of HP lost, plus penalties for low ammunition and for a status.
  int GetRepairNeed() const;
};
static_assert(sizeof(stUnit) == 64 && offsetof(stUnit, tableIndex) == 24 &&
              offsetof(stUnit, aiTarget) == 40 && offsetof(stUnit, forceNo) == 57);

}  // namespace hextale
