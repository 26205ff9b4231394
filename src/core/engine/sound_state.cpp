/*
 * Builds the sound devices, channel buffers and file lists, and turns script operands into channel
 * states. SoundCommand::Parse makes a state from the operands, PlayInChannel applies one to a
 * buffer that has already been given its sound, and EndChannel stops the buffer and clears the
 * loop in its state. Volumes pass through OffsetVolume on their way to a buffer.
 */
#include "core/engine/sound_state.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "core/save/system_data.h"
#include "core/script/script_callback.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "settings/settings_view.h"

namespace hextale {
namespace {

constexpr int kSystemBufferCount = 2;
constexpr int kFirst3DEffectChannel = 4;
constexpr int kFinalFadeMs = 300;

CSoundBuffer::Placement PlacementFor(bool is3D) {
  return is3D ? CSoundBuffer::Placement::k3D : CSoundBuffer::Placement::kPan;
}

/// Scripts give each coordinate as an unsigned byte.
std::array<int32_t, 3> ReadPosition(ScriptArguments operands, size_t first) {
  std::array<int32_t, 3> position;
  for (size_t i = 0; i < position.size(); ++i) {
    const int32_t value = ArgumentOr(operands, first + i);
    // The upper half of the byte stands for negatives: 127 stays, 128 becomes -128 and 255 becomes
    // -1. Values outside a byte pass unchanged.
    position[i] = value >= 128 && value <= 255 ? value - 256 : value;
  }
  return position;
}

}  // namespace

std::optional<SoundCommand> SoundCommand::Parse(ScriptArguments operands, int channelCount) {
  // The number is read straight from `operands[0]` below, so an empty list has to be refused here.
  if (operands.empty() || !InRange(ArgumentOr(operands, 1), channelCount)) return std::nullopt;
  return SoundCommand{ArgumentOr(operands, 1),
                      {.loop = ArgumentOr(operands, 3),
                       .number = operands[0],
                       .volumeOffset = ArgumentOr(operands, 2),
                       .position = ReadPosition(operands, 4),
                       .moveFrames = ArgumentOr(operands, 7),
                       .moveTarget = ReadPosition(operands, 8),
                       .moveOption = ArgumentOr(operands, 11)}};
}

// The mixer, the players and all buffers are given `device`, which therefore has to be declared
// ahead of them. 3D sound needs both the game's setting and the player's.
SoundState::SoundState(const CSettingsView& settings, const SystemData& data)
    : device(settings.GetFlag("sound3DFlag", true) && !data.sound3DOff),
      mixerVolume(device),
      moviePlayer(device),
      bgmPlayer(device, settings.GetInt("defaultMusicFadeInTime"),
                settings.GetInt("defaultMusicFadeOutTime", 5)) {
  for (int i = 0; i < kEffectChannelCount; ++i) {
    // Channels 0 to 3 pan, and 4 to 7 are placed in 3D.
    effectBuffers.emplace_back(device, PlacementFor(i >= kFirst3DEffectChannel));
  }
  for (int i = 0; i < kVoiceChannelCount; ++i) {
    // Voice channels alternate: 0 and 2 pan, 1 and 3 are placed in 3D.
    voiceBuffers.emplace_back(device, PlacementFor(i % 2 == 1));
  }
  for (int i = 0; i < kSystemBufferCount; ++i) systemBuffers.emplace_back(device);

  musicList.LoadText("spt\\bgmlist.xtx");
  systemSoundList.LoadText("plm\\systemse.xtx");
  if (!settings.GetFlag("noScriptFlag")) {
    effectList.LoadText("spt\\selist.xtx");
    charaNameList.LoadText("spt\\charaname.xtx");
  }

  const int count = settings.GetInt("systemSoundLoadNumber", 4, 0, systemSoundList.GetPairCount());
  for (int i = 0; i < count; ++i) {
    // Loaded in list order, so a sound's index here is also its pair number in the list.
    preloadedSystemSounds.emplace_back().Load("sys", GetListedFile(systemSoundList, i));
  }

  if (settings.GetFlag("directXVolumeFlag", true)) {
    mixerVolume.SetWaveVolume(settings.GetInt("directXVolume", 60));
  }
}

SoundState::~SoundState() {
  bgmPlayer.Stop();
  // The members are destroyed only after this body ends, so the player and the device live on
  // through the wait.
  GetClock().Sleep(kFinalFadeMs);
}

std::string_view GetListedFile(const CStringTable& list, int pair) {
  // Pair 3 starts at cell 6. The pair is checked before it is doubled.
  return InRange(pair, list.GetCount()) ? list.GetCell(2 * pair) : "";
}

int OffsetVolume(int volume, int offset, int lowest) {
  // The sum is made in 64 bits, since an offset from a script may be any 32-bit number. 80 with an
  // offset of 30 gives 100.
  return std::clamp(Saturate(int64_t{volume} + offset), lowest, 100);
}

void PlayInChannel(CSoundBuffer& buffer, const SoundChannelState& state, int volume) {
  const auto [x, y, z] = state.position;
  // Tenths become whole units: 15 is 1.5.
  buffer.SetPosition({x * 0.1f, y * 0.1f, z * 0.1f});
  buffer.SetVolume(OffsetVolume(volume, state.volumeOffset));
  buffer.Play(state.loop != 0);
}

void EndChannel(CSoundBuffer& buffer, SoundChannelState& state) {
  buffer.Stop();
  state.loop = 0;
}

}  // namespace hextale
