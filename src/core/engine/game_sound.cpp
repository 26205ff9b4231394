/*
 * Plays and stops effects, system sounds and voices, and remembers what the effect and voice
 * channels hold so that it can be played again. Sounds that aren't preloaded go through the one
 * wave of SoundState into a buffer, so each load replaces the data of the one before. The memory
 * is kept apart from the buffers: stopping all sounds leaves it alone, and ResumeLoopedSounds
 * starts its loops again. The sound and voice switches of the configuration are asked before a
 * sound is played.
 */
#include <fmt/core.h>

#include "base/arithmetic.h"
#include "core/engine/common_game.h"
#include "core/engine/sound_state.h"
#include "core/save/system_file.h"

namespace hextale {
namespace {

constexpr std::string_view kSystemFolder = "sys";

// The volume is set between creating and playing, so that the sound doesn't start at another
// volume. A buffer that can't be created is neither set nor played.
bool PlayOnce(CSoundBuffer& buffer, const CWaveBuffer& wave, int volume) {
  if (!buffer.Create(wave)) return false;
  buffer.SetVolume(volume);
  return buffer.Play();
}

/// Takes the other of the two buffers, so that the last system sound goes on.
bool PlaySystemFile(SoundState& sound, std::string_view name, int volume) {
  // Switches between 0 and 1.
  sound.currentSystemBuffer = 1 - sound.currentSystemBuffer;
  CSoundBuffer& buffer = sound.systemBuffers[sound.currentSystemBuffer];
  // This buffer may still be playing the sound before the last one.
  buffer.Stop();
  return sound.wave.Load(kSystemFolder, name) && PlayOnce(buffer, sound.wave, volume);
}

// Numbers within the preloaded list need no file; -1 takes whatever the shared wave holds; any
// other number is loaded into that wave. With 5 preloaded sounds, 3 comes from memory and 7 from
// its file. The result is null if the load fails, and a pointer to the shared wave is good only
// until the next load.
const CWaveBuffer* LoadSystemSound(SoundState& sound, int number) {
  if (InRange(number, sound.preloadedSystemSounds.size())) {
    return &sound.preloadedSystemSounds[number];
  }
  const bool isLoaded =
      number == -1 || sound.wave.Load(kSystemFolder, GetListedFile(sound.systemSoundList, number));
  return isLoaded ? &sound.wave : nullptr;
}

}  // namespace

CSoundDevice& CCommonGame::GetSoundDevice() { return sound_->device; }

void CCommonGame::CmdSound(std::span<const int32_t> operands) {
  const auto command = SoundCommand::Parse(operands, kEffectChannelCount);
  if (!command) return;
  SoundChannelState& state = sound_->memory.effects[command->channel];
  const bool isSkipping = IsSkipMode() || IsSkipRun();
  // Here state is still what the channel held before this command. While skipping, a loop held
  // there is ended, and otherwise the command is passed over without being remembered.
  if (command->IsStop() || (isSkipping && state.loop)) {
    EndChannel(sound_->effectBuffers[command->channel], state);
  } else if (!isSkipping) {
    // Has to come before the call, because PlaySoundChannel reads the sound from the memory. It is
    // also remembered when sound is switched off, so a loop can be resumed later.
    state = command->state;
    PlaySoundChannel(command->channel);
  }
}

bool CCommonGame::PlaySoundChannel(int channel) {
  if (!InRange(channel, kEffectChannelCount)) return false;
  // Switched-off sound counts as success; false means a channel out of range or a file that didn't
  // load.
  if (!GetConfig(kConfigSoundOn)) return true;
  const SoundChannelState& state = sound_->memory.effects[channel];
  if (!sound_->wave.Load("se", GetListedFile(sound_->effectList, state.number))) return false;
  CSoundBuffer& buffer = sound_->effectBuffers[channel];
  buffer.Create(sound_->wave);
  PlayInChannel(buffer, state, GetConfig(kConfigSoundVolume));
  return true;
}

// Unlike PlaySoundChannel, returns false when the sound is switched off. It plays in the current
// buffer and doesn't change to the other one.
bool CCommonGame::PlaySystemSound(int number, bool asVoice) {
  if (!GetConfig(asVoice ? kConfigVoiceOn : kConfigSoundOn)) return false;
  const CWaveBuffer* wave = LoadSystemSound(*sound_, number);
  return wave && PlayOnce(sound_->systemBuffers[sound_->currentSystemBuffer], *wave,
                          GetConfig(asVoice ? kConfigVoiceVolume : kConfigSoundVolume));
}

// Number 4 shares the sound of number 2.
bool CCommonGame::PlaySystemSe(int number) { return PlaySystemSound(number == 4 ? 2 : number); }

// Settings count from 1, so that 0 can mean no sound: setting 3 plays system sound 2.
bool CCommonGame::PlaySettingSound(int setting) {
  return setting > 0 && PlaySystemSound(setting - 1);
}

bool CCommonGame::PlaySystemSoundFile(std::string_view name, int volumeOffset) {
  return GetConfig(kConfigSoundOn) &&
         PlaySystemFile(*sound_, name, OffsetVolume(GetConfig(kConfigSoundVolume), volumeOffset));
}

bool CCommonGame::PlaySystemVoice(std::string_view name) {
  return GetConfig(kConfigVoiceOn) && PlaySystemFile(*sound_, name, GetConfig(kConfigVoiceVolume));
}

bool CCommonGame::PlayNoteSound(int note) {
  constexpr std::string_view kScale = "cdefgab";
  constexpr int kLowestOctave = 4;
  // Has to come before the division, where a negative note would turn into a huge unsigned number.
  if (note < 0) return false;
  // Seven notes make an octave, starting at octave 4: note 0 is "o4c", and note 9 is "o5e", since
  // 9 / 7 is 1 and 9 % 7 is 2.
  return PlaySystemSoundFile(
      fmt::format("o{}{}", kLowestOctave + note / kScale.size(), kScale[note % kScale.size()]));
}

bool CCommonGame::PlayVoice(std::string_view name) {
  if (!GetConfig(kConfigVoiceOn)) return false;
  // A muted voice counts as played, and the voice that is sounding goes on.
  if (IsVoiceMuted(name)) return true;
  GetVoiceBuffer().Stop();
  // The last voice is already stopped here, so a failed load leaves silence. True means that the
  // voice was loaded; whether the buffer played it isn't reported.
  if (!sound_->wave.LoadFromPack(name)) return false;
  PlayOnce(GetVoiceBuffer(), sound_->wave, GetConfig(kConfigVoiceVolume));
  return true;
}

void CCommonGame::StopAllSounds() {
  for (CSoundBuffer& buffer : sound_->effectBuffers) buffer.Stop();
  for (CSoundBuffer& buffer : sound_->voiceBuffers) buffer.Stop();
}

void CCommonGame::ResumeLoopedSounds() {
  for (int channel = 0; channel < kEffectChannelCount; ++channel) {
    if (sound_->memory.effects[channel].loop) PlaySoundChannel(channel);
  }
  for (int channel = 0; channel < kVoiceChannelCount; ++channel) {
    if (sound_->memory.voices[channel].loop) PlayVoiceChannel(channel);
  }
}

// Clears just the loop marks, so ResumeLoopedSounds finds nothing to start. Buffers that are
// playing aren't stopped.
void CCommonGame::ForgetLoopedSounds() {
  for (SoundChannelState& state : sound_->memory.effects) state.loop = 0;
  for (SoundChannelState& state : sound_->memory.voices) state.loop = 0;
}

const SoundMemory& CCommonGame::GetSoundMemory() const { return sound_->memory; }

void CCommonGame::RestoreSoundMemory(const SoundMemory& memory) {
  // A loop of the game that is left would otherwise go on in the one that is loaded.
  StopAllSounds();
  sound_->memory = memory;
  // A music number outside the list, such as -1, means silence. Looped effects and voices are only
  // remembered here; starting them is left to ResumeLoopedSounds.
  if (InRange(memory.music, GetBgmCount())) {
    PlayBgm(memory.music, memory.musicLoops);
  } else {
    StopBgm();
  }
}

bool CCommonGame::IsDirectSoundVolume() const {
  return systemFile_.GetData().directSoundVolume != 0;
}

// Only the voice volume reaches the mixer, and only when it differs from the one applied last. A
// volume of 0 returns false and changes nothing. With DirectSound volume the mixer is left alone,
// but the value still counts as applied.
bool CCommonGame::ApplyVolume(ConfigType configType) {
  const int volume = GetConfig(configType);
  if (volume == 0) return false;
  if (configType == kConfigVoiceVolume && volume != sound_->appliedVoiceVolume) {
    if (!IsDirectSoundVolume()) sound_->mixerVolume.SetWaveVolume(volume);
    sound_->appliedVoiceVolume = volume;
  }
  return true;
}

}  // namespace hextale
