// The files of the tactics game.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace hextale {

// Names the game's data files as constants and builds the paths that depend on a stage and a map
// number. The paths are relative, with backslashes as separators, doubled in the source because a
// single one would start an escape sequence.
inline constexpr std::string_view kMapKindFile = "data\\MapKind.DAT";
inline constexpr std::string_view kCategoryFile = "data\\Category.DAT";
inline constexpr std::string_view kCharBaseFile = "data\\CharBase.dat";
inline constexpr std::string_view kWeaponFile = "data\\Weapon.dat";
inline constexpr std::string_view kMissionFile = "data\\Mission.dat";
inline constexpr std::string_view kSkillLevelFile = "data\\SkillLevel.DAT";
inline constexpr std::string_view kSkillFile = "data\\skill.dat";
inline constexpr std::string_view kForceFile = "data\\Force.dat";
inline constexpr std::string_view kAreaFile = "data\\AreaBase.dat";
inline constexpr std::string_view kCommonEventFile = "data\\deadevent.dat";

inline constexpr std::string_view kButtonLayoutFile = "data\\BTN_CO.DAT";
inline constexpr std::string_view kPartsLayoutFile = "data\\PARTS_CO.DAT";
inline constexpr std::string_view kMarkLayoutFile = "data\\MARK_CO.DAT";
inline constexpr std::string_view kPointLayoutFile = "data\\POINT_CO.DAT";
inline constexpr std::string_view kBattlePartsLayoutFile = "data\\BTLPARTS_CO.DAT";
inline constexpr std::string_view kAndroidPartsLayoutFile = "data\\ANDROIDPARTS_CO.DAT";

inline constexpr std::string_view kCarryOverFile = "sysdat.hld";

// The width 02 is only a minimum: stage 3 and map 12 give data\qar2_0312.map, while a number of
// 100 or more takes all its digits. Names stay distinct as long as both numbers lie in 0 .. 99.
inline std::string GetMapFileName(int stage, int map) {
  return fmt::format("data\\qar2_{:02}{:02}.map", stage, map);
}

inline std::string GetEventFileName(int stage, int map) {
  return fmt::format("data\\event{:02}{:02}.dat", stage, map);
}

inline std::string GetMapPictureName(int stage, int map) {
  return fmt::format("bg\\qar2_{:02}{:02}", stage, map);
}

// Stage 3 and map 12 give bg\qar2_0312s, so a change to the map picture's name carries over to
// this one.
inline std::string GetMinimapPictureName(int stage, int map) {
  return GetMapPictureName(stage, map) + "s";
}

}  // namespace hextale
