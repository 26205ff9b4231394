// The names by which story scripts know the tactics game. All are UTF-8 here.
#pragma once

#include <array>
#include <string_view>

namespace hextale {

/// The script variables through which the story and the tactics game talk. One with a count
/// beside it is the first of a row of that many: `GameVar::kAppeared + forceIndex`.
enum class GameVar {
  kStage,
  kMap,
  kEndCount,
  kMapsCleared,
  kAppeared,                       ///< 5, by force.
  kKindness = kAppeared + 5,       ///< 4, by force.
  kBrightness = kKindness + 4,     ///< 4, by force.
  kAffection = kBrightness + 4,    ///< 4, by force.
  kSkillSlots = kAffection + 4,    ///< 5, by force.
  kSkillPoints = kSkillSlots + 5,  ///< 5, by force.
  kDevLevel = kSkillPoints + 5,    ///< 4, by development track.
  kSkipHeadquarters = kDevLevel + 4,
  kDestination,  ///< 10.
  kChosenDestination = kDestination + 10,
  kChosenCharacter,
  kVictory,
  kHeadquartersMusic,
  kDestinationMusic,
  kPlayerBattleMusic,
  kEnemyBattleMusic,
  kUnlock,  ///< 4, by special reward.
  kAllMysteryParts = kUnlock + 4,
  kMysteryPartFound,
  kMysteryPartCount,
  kTookPart,  ///< 5, by force.
  kPersonalityFrozen = kTookPart + 5,
  kCount,
};

constexpr GameVar operator+(GameVar first, int offset) {
  return static_cast<GameVar>(static_cast<int>(first) + offset);
}

/// The first forces, whose heroines have kindness, brightness and affection.
inline constexpr int kPersonalityForceCount = 4;

inline constexpr auto kGameVarNames = std::to_array<std::string_view>({
    // clang-format off
    "ステージ番号", "マップ番号", "エンド回数", "クリアマップ数",
    "ゆいか登場", "つばね登場", "さらね登場", "みやせ登場", "ほのり登場",
    "ゆいか優しさ", "つばね優しさ", "さらね優しさ", "みやせ優しさ",
    "ゆいか明るさ", "つばね明るさ", "さらね明るさ", "みやせ明るさ",
    "ゆいか愛情度", "つばね愛情度", "さらね愛情度", "みやせ愛情度",
    "ゆいかスロット数", "つばねスロット数", "さらねスロット数", "みやせスロット数",
    "ほのりスロット数",
    "ゆいかスキルポイント", "つばねスキルポイント", "さらねスキルポイント",
    "みやせスキルポイント", "ほのりスキルポイント",
    "攻撃スキル", "防御スキル", "補助スキル", "特殊スキル",
    "軍備スキップ",
    "移動先食堂", "移動先シミュレーション", "移動先メンテルーム", "移動先鷹森", "移動先主人公",
    "移動先ゆいか", "移動先つばね", "移動先双子", "移動先広場", "移動先基地外",
    "移動先選択先", "移動先選択キャラ",
    "勝利",
    "軍備音楽", "移動先音楽", "味方戦闘音楽", "敵戦闘音楽",
    "特殊パーツ１", "特殊パーツ２", "特殊パーツ３", "特殊パーツ４",
    "ほのり完成", "謎のパーツ発見", "謎のパーツ数",
    "ゆいか戦闘参加", "つばね戦闘参加", "さらね戦闘参加", "みやせ戦闘参加", "ほのり戦闘参加",
    "性格変化停止",
    // clang-format on
});
static_assert(kGameVarNames.size() == static_cast<size_t>(GameVar::kCount));

constexpr std::string_view GetGameVarName(GameVar variable) {
  return kGameVarNames[static_cast<size_t>(variable)];
}

inline constexpr std::string_view kHeadquartersCommand = "vek";
inline constexpr std::string_view kDestinationCommand = "vekSelect";

enum class GameFunctionId {
  kAddUnit,
  kChangeWeapon,
  kSetLevel,
  kAddLevel,
  kVekInit,
  kWeapEnter,
  kSkillEnter,
  kCalcPoint,
  kBaseDspOn,
  kBaseDspOff,
  kSetFSkill,
  kSetFUnit,
  kSceanFinish,
};

struct GameFunctionInfo {
  GameFunctionId id;
  std::string_view name;
  size_t argumentsNeeded;  ///< With fewer, a call does nothing.
};

inline constexpr auto kGameFunctions = std::to_array<GameFunctionInfo>({
    {GameFunctionId::kAddUnit, "addUnit", 1},
    {GameFunctionId::kChangeWeapon, "changeWeapon", 2},
    {GameFunctionId::kSetLevel, "setLevel", 2},
    {GameFunctionId::kAddLevel, "addLevel", 2},
    {GameFunctionId::kVekInit, "vekInit", 0},
    {GameFunctionId::kWeapEnter, "weapEnter", 2},
    {GameFunctionId::kSkillEnter, "skillEnter", 2},
    {GameFunctionId::kCalcPoint, "calcPoint", 2},
    {GameFunctionId::kBaseDspOn, "baseDspOn", 2},
    {GameFunctionId::kBaseDspOff, "baseDspOff", 2},
    {GameFunctionId::kSetFSkill, "setFSkill", 2},
    {GameFunctionId::kSetFUnit, "setFUnit", 3},
    {GameFunctionId::kSceanFinish, "sceanFinish", 0},
});

}  // namespace hextale
