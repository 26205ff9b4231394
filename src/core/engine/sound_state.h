#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/engine/sound_memory.h"
#include "media/movie/movie_player.h"
#include "media/sound/bgm_player.h"
#include "media/sound/mixer_volume.h"
#include "media/sound/sound_buffer.h"
#include "media/sound/sound_device.h"
#include "media/sound/wave_buffer.h"
#include "settings/string_table.h"

namespace hextale {

class CSettingsView;
struct SystemData;

/// The operands of an effect or voice command.
struct SoundCommand {
  /// Nothing without operands, or when the channel is not one of `channelCount`.
  static std::optional<SoundCommand> Parse(std::span<const int32_t> operands, int channelCount);

  bool IsStop() const { return state.number == -1; }

  int channel = 0;
  SoundChannelState state;
};

/// The voice that belongs to the current message. Times are milliseconds.
struct MessageVoice {
  static constexpr int kUnknownLength = 7000;

  bool exists = false;
  int length = kUnknownLength;
  std::optional<int> timeLeft;  ///< While it is being spoken.
};

/// The game's devices, players, channels and lists for sound and movies.
struct SoundState {
  SoundState(const CSettingsView& settings, const SystemData& data);
  /// Gives the music a moment to fade.
  ~SoundState();

  CSoundDevice device;
  CMixerVolume mixerVolume;
  CMoviePlayer moviePlayer;
  CBgmPlayer bgmPlayer;

  std::vector<CSoundBuffer> effectBuffers;
  std::vector<CSoundBuffer> voiceBuffers;
  std::vector<CSoundBuffer> systemBuffers;
  int currentSystemBuffer = 0;
  CWaveBuffer wave;  ///< For all that is loaded on demand.
  std::vector<CWaveBuffer> preloadedSystemSounds;

  CStringTable musicList;
  CStringTable systemSoundList;
  CStringTable effectList;
  CStringTable charaNameList;

  SoundMemory memory;
  int currentMusic = kNoMusic;
  std::string nextVoiceName;
  MessageVoice messageVoice;
  int appliedVoiceVolume = 0;
  std::optional<CodecLevel> codecLevel;
};

/// The first cell of that pair; empty when there is none.
std::string_view GetListedFile(const CStringTable& list, int pair);

/// A volume of the player's plus an offset, kept within `lowest` .. 100.
int OffsetVolume(int volume, int offset, int lowest = 0);

/// Plays what the buffer has just been given, as the channel's state asks.
void PlayInChannel(CSoundBuffer& buffer, const SoundChannelState& state, int volume);

/// Stops the channel for good, so that it is not resumed either.
void EndChannel(CSoundBuffer& buffer, SoundChannelState& state);

}  // namespace hextale
