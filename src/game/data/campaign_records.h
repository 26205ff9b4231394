// Forces, skills, areas and the state of the campaign, as the data files and saves store them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/data/unit_records.h"

namespace hextale {

// Force numbers begin at 1; the first five are the heroines'.
inline constexpr int kPlayerForceCount = 5;
inline constexpr int kAlliedCampForce = 6;
inline constexpr int kEnemyCampForce = 7;
inline constexpr int kForceCount = 7;

inline constexpr int kForceUnitSlots = 40;
/// The unit slots that the player can fill.
inline constexpr int kForceRosterSlots = 5;
inline constexpr int kForceSkillSlots = 5;

inline constexpr int kStageCount = 4;
inline constexpr int kLocationsPerStage = 15;
inline constexpr int kAreaMissionSlots = 3;
inline constexpr int kDevTrackCount = 4;
inline constexpr int kMaxDevLevel = 9;
inline constexpr int kMysteryPartCount = 20;
inline constexpr int kUnlockCount = 4;

enum SkillFlag : uint16_t {
  kSkillIgnoresTerrain = 1,
  kSkillMaxDamage = 2,
  kSkillAlwaysHits = 8,
  kSkillCaptures = 16,
  kSkillIgnoresZones = 32,
  kSkillAttacksAfterMoving = 64,
  kSkillResupplies = 128,
  kSkillRepairs = 256,
};

/// The indexes of SkillRecord::bonus. From kBonusDefence on they are those against ground units;
/// AgainstClass gives those against either class.
enum SkillBonus : int {
  kBonusMaxHp = 0,
  kBonusEvasion = 1,
  kBonusRecovery = 2,
  kBonusMove = 3,
  kBonusDefence = 4,  ///< Added to the percent of damage taken.
  kBonusDamageMin = 8,
  kBonusDamageMax = 9,
  kBonusAttackCount = 10,
  kBonusHit = 11,
  kBonusRangeMin = 12,
  kBonusRangeMax = 13,
  kSkillBonusCount = 20,
};

constexpr int AgainstClass(SkillBonus bonus, int otherClass) {
  if (otherClass != kAirClass) return bonus;
  return bonus + (bonus == kBonusDefence ? 2 : 6);
}

enum class SkillState : int16_t {
  kHidden = -1,  ///< Only in files: a new campaign makes it kUndeveloped.
  kUndeveloped,
  kDiscovered,
  kDeveloped,
};

/// The units that a skill applies to; any other value means none.
enum UnitFilter : int16_t {
  kFilterNone,
  kFilterAll,
  kFilterAir,
  kFilterGround,
  kFilterFirstKind,  ///< Unit kind 1; the other kinds follow.
};

/// What the skill pages call a filter, as game text.
std::string GetUnitFilterName(int filter);

struct SkillRequirement {
  static constexpr int kFirstTrack = 901;

  int16_t reference = 0;  ///< A skill id, or kFirstTrack + a track; 0 or less for none.
  int16_t value = 0;  ///< The track's least level, from 1; or whether the skill must have appeared.

  bool IsPresent() const { return reference > 0; }
  /// None unless it refers to a track that exists.
  std::optional<int> GetTrack() const;
};

struct SkillRecord {
  FixedText<32> name;
  SkillState state = SkillState::kUndeveloped;
  int16_t cost = 0;
  int16_t unitFilter = 0;
  int16_t unitFilter2 = 0;  ///< Only shown.
  uint16_t skillFlags = 0;
  std::array<int16_t, kSkillBonusCount> bonus{};
  FixedText<100> description;
  std::array<SkillRequirement, 3> requirements{};
  std::array<uint8_t, 12> spare1{};
  int16_t brightnessDelta = 0;
  int16_t kindnessDelta = 0;
  int16_t listOrder = 0;  ///< From 1 on; 0 when not listed.
  int16_t group = 0;      ///< A force holds one skill of a group at most.
  std::array<uint8_t, 10> spare2{};

  /// 0 for an index that does not exist.
  int GetBonus(int index) const;
  bool AppliesTo(const stWeapon& unitType) const;
};
static_assert(sizeof(SkillRecord) == 224 && offsetof(SkillRecord, description) == 82 &&
              offsetof(SkillRecord, requirements) == 182 && offsetof(SkillRecord, group) == 212);

/// A development track.
struct SkillLevelRecord {
  std::array<uint16_t, 16> levelCost{};  ///< The points that it takes to reach a level.
};
static_assert(sizeof(SkillLevelRecord) == 32);

enum class ForcePlacement : uint8_t { kNotPlaced, kBeingPlaced, kPlaced };

struct ForceRecord {
  int16_t active = 0;
  FixedText<36> name;
  int16_t commander = 0;                           ///< A character type less 1.
  std::array<int16_t, kForceUnitSlots> units{};    ///< Unit table index + 1; 0 or less is empty.
  std::array<int16_t, kForceSkillSlots> skills{};  ///< Skill ids; 0 or less is empty.
  ForcePlacement placement = ForcePlacement::kNotPlaced;
  int8_t skillCount = 0;  ///< The skill slots that can be used.
  int16_t skillPoints = 0;
  /// The skills' bonuses count only while this is 1, and their flags while it is not 0.
  int16_t commanderAlive = 0;
  std::array<uint8_t, 8> spare{};

  const stCharactorBase& GetCommanderRecord() const;
  /// Clamps to the slots that there are.
  void SetSkillCount(int count);
  /// The first `skillCount` slots, the empty ones too.
  std::span<const int16_t> GetSkills() const { return std::span(skills).first(skillCount); }
  int SumSkillCost() const;
  int CountUnits() const;
  /// False when it holds a skill of the same group already.
  bool CanTakeSkill(const SkillRecord& skill) const;
};
static_assert(sizeof(ForceRecord) == 144 && offsetof(ForceRecord, units) == 40 &&
              offsetof(ForceRecord, placement) == 130);

enum class MissionCondition : int16_t {
  kCaptureCell,
  kDestroyCount,
  kDestroyType,
  kLoseAtMost,
  kKeepTypeAlive,
};

enum class MissionReward : uint16_t { kNone, kPoints, kUnit, kStock, kSkill, kSpecialPart };

struct MissionRecord {
  FixedText<100> text;
  int16_t deadline = 0;  ///< A turn; 0 or less for none.
  MissionCondition condition = MissionCondition::kCaptureCell;
  int16_t count = 0;
  int16_t targetType = 0;
  int16_t x = 0;
  int16_t y = 0;
  MissionReward rewardKind = MissionReward::kNone;
  uint16_t rewardValue = 0;
  std::array<uint8_t, 12> spare{};

  Cell GetCell() const { return {x, y}; }
};
static_assert(sizeof(MissionRecord) == 128 && offsetof(MissionRecord, rewardKind) == 112);

/// A location of the area map.
struct AreaBaseRecord {
  int16_t stage = 0;
  int16_t display = 0;  ///< Negative while hidden.
  int16_t buttonX = 0;
  int16_t buttonY = 0;
  int16_t labelX = 0;
  int16_t labelY = 0;
  int16_t map = 0;
  FixedText<18> name;
  int16_t stars = 0;
  int16_t maxForces = 0;
  FixedText<18> title;
  int16_t points = 0;
  FixedText<200> description;
  std::array<int16_t, kAreaMissionSlots> missions{};  ///< Mission ids; 0 or less for none.
  std::array<uint8_t, kAreaMissionSlots> missionDone{};
  uint8_t cleared = 0;
  std::array<uint8_t, 6> spare{};

  Point GetButtonPos() const { return {buttonX, buttonY}; }
  Point GetLabelPos() const { return {labelX, labelY}; }
};
static_assert(sizeof(AreaBaseRecord) == 272 && offsetof(AreaBaseRecord, points) == 54 &&
              offsetof(AreaBaseRecord, cleared) == 265);

enum class BattlePhase : int32_t {
  kSelect = 0,
  kUnitSelected = 1,
  kMove = 2,
  kMovedNoTarget = 3,
  kMovedWithTarget = 4,
  kCombat = 5,
  kCapture = 6,
  kSupply = 7,
  kBattleStart = 8,
  kTurnStart = 9,
  kEndOfSide = 10,
  kAfterAction = 12,
  kReinforce = 13,
};

enum class HeadquartersPage : int16_t { kAreaMap, kForce, kUnits, kSkills, kSpecialParts, kSortie };

/// The state of the battle and of the campaign.
struct stSystem {
  uint16_t turn = 0;
  uint16_t side = 0;  ///< Whose turn it is.
  Cell cursor;        ///< Negative for none, like `select`.
  Cell select;
  Point scroll;
  BattlePhase phase = BattlePhase::kSelect;
  uint16_t mapNumber = 0;
  std::array<uint8_t, 5> spare1{};
  uint8_t phaseWait = 0;  ///< The frames for which a new phase still ignores clicks.
  uint16_t stage = 0;
  int16_t location = 0;  ///< From 1 on; 0 for none.
  int32_t points = 0;
  std::array<uint8_t, kDevTrackCount> devLevel{};
  std::array<uint8_t, kMysteryPartCount> mysteryParts{};
  std::array<uint8_t, kUnlockCount> unlocks{};
  int16_t autoBattle = 0;
  HeadquartersPage hqPage = HeadquartersPage::kAreaMap;
  int16_t hqForce = 0;   ///< The force page's force, from 0 on.
  int16_t hqSelect = 0;  ///< The sortie page's.
  std::array<uint8_t, 12> spare2{};

  bool HasCursor() const { return cursor.x >= 0 && cursor.y >= 0; }
  bool HasSelect() const { return select.x >= 0 && select.y >= 0; }

  /// Also starts the phase wait.
  void SetPhase(BattlePhase next);
  void CountDownPhaseWait();
  bool IsPhaseWaitOver() const { return phaseWait == 0; }

  void AddPoints(int amount);
  /// Never leaves less than 0.
  void SubtractPoints(int amount);

  /// The index in the area table of the stage and location, or -1.
  int GetAreaIndex() const;
  int CountMysteryParts() const;
  int CountUnlocks() const;
  bool HasAllMysteryParts() const { return CountMysteryParts() == kMysteryPartCount; }

  bool IsComputerSide(int someSide) const;
  bool IsComputerSide() const { return IsComputerSide(side); }
};
static_assert(sizeof(stSystem) == 96 && offsetof(stSystem, phase) == 28 &&
              offsetof(stSystem, phaseWait) == 39 && offsetof(stSystem, hqSelect) == 82);

enum class FightOp : int32_t {
  kEnd,
  kSeries,    ///< Attacks begin: with the value 0 the attacker's, with 1 the target's.
  kHitRate,   ///< Of the next attack.
  kRoll,      ///< The number drawn against it.
  kDamage,    ///< 0 is a miss.
  kStatus,    ///< The receiver's new UnitStatus.
  kCritical,  ///< Damage too.
};

/// One step of a combat that has been decided and is played back.
struct stRealFight {
  FightOp op = FightOp::kEnd;
  int32_t value = 0;

  friend bool operator==(stRealFight, stRealFight) = default;
};
static_assert(sizeof(stRealFight) == 8);

using CombatScript = std::array<stRealFight, 32>;

}  // namespace hextale
