#pragma once

namespace hextale {

/// The player's settings that GetConfig and SetConfig reach. The hundreds tell their kind:
/// - below 100, switches of the story's handling, 0 or 1;
/// - from 100, the five sounds' volumes in percent, and after them the message speed, which is no
///   volume (0 to kMaxMessageSpeed);
/// - from 200, the same five sounds' switches, in the same order, so that a sound's switch is its
///   volume + 100;
/// - from 300 and from 400, the game's own radio options and check boxes, by their index.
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

constexpr bool IsVolume(ConfigType type) {
  return type >= kConfigBgmVolume && type <= kConfigSoundVoiceVolume;
}
/// Whether it turns one of the five sounds on and off.
constexpr bool IsSwitch(ConfigType type) {
  return type >= kConfigBgmOn && type <= kConfigSoundVoiceOn;
}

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
