#include <algorithm>

#include "base/arithmetic.h"
#include "core/engine/common_game.h"
#include "core/save/system_file.h"
#include "media/sound/bgm_player.h"

namespace hextale {
namespace {

/// Where the value is kept; null for an unknown type.
int32_t* FindConfigWord(SystemData& data, ConfigType type) {
  static constexpr std::pair<ConfigType, int32_t SystemData::*> kWords[] = {
      {kConfigSkipUnread, &SystemData::skipUnread},
      {kConfigFullScreen, &SystemData::fullScreen},
      {kConfigAutoMode, &SystemData::autoMode},
      {kConfigBgmVolume, &SystemData::bgmVolume},
      {kConfigSoundVolume, &SystemData::soundVolume},
      {kConfigVoiceVolume, &SystemData::voiceVolume},
      {kConfigMovieVolume, &SystemData::movieVolume},
      {kConfigSoundVoiceVolume, &SystemData::soundVoiceVolume},
      {kConfigMessageSpeed, &SystemData::messageSpeed},
      {kConfigBgmOn, &SystemData::bgmOn},
      {kConfigSoundOn, &SystemData::soundOn},
      {kConfigVoiceOn, &SystemData::voiceOn},
      {kConfigMovieSoundOn, &SystemData::movieSoundOn},
      {kConfigSoundVoiceOn, &SystemData::soundVoiceOn},
  };
  for (const auto& [known, word] : kWords) {
    if (known == type) return &(data.*word);
  }
  const int option = type - kConfigFirstExtraOption;
  if (InRange(option, data.extraOptions.size())) return &data.extraOptions[option];
  const int check = type - kConfigFirstExtraCheck;
  if (InRange(check, data.extraChecks.size())) return &data.extraChecks[check];
  return nullptr;
}

/// The setting of the sound with that volume that is of the same kind as `type`.
ConfigType OfSound(ConfigType volume, ConfigType type) {
  return IsSwitch(type) ? static_cast<ConfigType>(volume + kConfigBgmOn - kConfigBgmVolume)
                        : volume;
}

/// A game may do without the movie and sound-voice options; those sounds then follow another one.
ConfigType TypeInUse(const CSettingsView& settings, ConfigType type) {
  if (type == kConfigMovieVolume || type == kConfigMovieSoundOn) {
    const int other = settings.GetInt("movieVolumeNotUse") - 1;  // Music, effects or voices.
    if (InRange(other, 3)) return OfSound(static_cast<ConfigType>(kConfigBgmVolume + other), type);
  }
  if (type == kConfigSoundVoiceVolume || type == kConfigSoundVoiceOn) {
    if (settings.GetFlag("soundVoiceVolumeNotUse", true)) return OfSound(kConfigVoiceVolume, type);
  }
  return type;
}

}  // namespace

int CCommonGame::GetConfig(ConfigType type) const {
  const int32_t* word = FindConfigWord(systemFile_.GetData(), TypeInUse(settings_, type));
  if (!word) return 0;
  // The system file may hold anything.
  if (type == kConfigMessageSpeed) return std::clamp(*word, 0, kMaxMessageSpeed);
  return IsVolume(type) ? std::clamp(*word, 0, kMaxVolume) : *word;
}

void CCommonGame::SetConfig(ConfigType type, int value) {
  int32_t* word = FindConfigWord(systemFile_.GetData(), type);
  if (!word || TypeInUse(settings_, type) != type) return;
  *word = value;
  if (type == kConfigBgmVolume) GetBgmPlayer().SetVolume(value);
  if (type == kConfigBgmOn) SwitchBgm(value != 0);
}

}  // namespace hextale
