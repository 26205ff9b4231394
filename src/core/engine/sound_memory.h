#pragma once

#include <array>
#include <cstdint>

#include "base/text.h"

namespace hextale {

inline constexpr int kEffectChannelCount = 8;
inline constexpr int kVoiceChannelCount = 4;
inline constexpr int kNoMusic = -1;
/// As the volume offset of music: the player's music volume, just as it is.
inline constexpr int kNoVolumeOffset = -9999;

/// What a script last asked of an effect or voice channel, as saves store it. Positions are tenths
/// of a sound buffer's unit. Moves are kept, but never carried out.
struct SoundChannelState {
  int32_t loop = 0;
  int32_t number = 0;
  int32_t volumeOffset = 0;
  std::array<int32_t, 3> position{};
  int32_t moveFrames = 0;
  std::array<int32_t, 3> moveTarget{};
  int32_t moveOption = 0;
  std::array<int32_t, 5> unused{};
};
static_assert(sizeof(SoundChannelState) == 64);

/// All that it takes to bring the sounds back after a load. Any values are safe to restore.
struct SoundMemory {
  int32_t music = kNoMusic;
  int32_t musicLoops = 0;
  std::array<SoundChannelState, kEffectChannelCount> effects;
  // Saves have room for eight voices, of which kVoiceChannelCount are in use.
  std::array<SoundChannelState, 8> voices;
  std::array<FixedText<64>, 8> voiceNames;
};

}  // namespace hextale
