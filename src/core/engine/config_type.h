#pragma once

namespace hextale {

/// The player's settings that GetConfig and SetConfig reach.
enum ConfigType : int {
  kConfigSkipUnread = 2,
  kConfigFullScreen = 4,
  kConfigAutoMode = 6,
  kConfigBgmVolume = 100,
  kConfigSoundVolume = 101,
  kConfigVoiceVolume = 102,
  kConfigMovieVolume = 103,
  kConfigSoundVoiceVolume = 104,
  kConfigMessageSpeed = 105,
  kConfigBgmOn = 200,
  kConfigSoundOn = 201,
  kConfigVoiceOn = 202,
  kConfigMovieSoundOn = 203,
  kConfigSoundVoiceOn = 204,
  kConfigFirstExtraOption = 300,
  kConfigFirstExtraCheck = 400,
};

/// The type of the game's own radio option `index`, counting from 0.
constexpr ConfigType GetExtraOptionType(int index) {
  return static_cast<ConfigType>(kConfigFirstExtraOption + index);
}
/// The type of the game's own check box `index`, counting from 0.
constexpr ConfigType GetExtraCheckType(int index) {
  return static_cast<ConfigType>(kConfigFirstExtraCheck + index);
}

inline constexpr int kMaxVolume = 100;
inline constexpr int kMaxMessageSpeed = 4;

}  // namespace hextale
