/*
 * Plays voices for the script, and keeps what the rest of the engine asks about them: whether a
 * message has a voice, how long it lasts, and which characters have been heard or are switched
 * off. SetVoiceFileName must come before CmdVoice, which takes the name from there, records it,
 * and leaves the playing to PlayVoiceChannel. A voice is tied to its character by the first two
 * letters of its file name. Whether a voice is playing is judged by a countdown of its length and
 * not by the sound buffer.
 */
#include "base/arithmetic.h"
#include "core/engine/common_game.h"
#include "core/engine/mode_base.h"
#include "core/engine/sound_state.h"
#include "core/engine/story_screens.h"
#include "core/engine/voice_button_map.h"
#include "core/save/system_file.h"

namespace hextale {
namespace {

constexpr size_t kMaxVoiceNameLength = 62;

/// The other channels carry voices that are part of the scenery.
bool IsMessageChannel(int channel) { return channel < 2; }

bool HaveSameInitials(std::string_view a, std::string_view b) {
  constexpr char kLowerCaseBit = 0x20;
  const auto initial = [](std::string_view text, size_t i) {
    // Setting this bit turns A (0x41) into a (0x61) and leaves digits alone. A missing character
    // compares like a space, so short names need no check of their own.
    return (i < text.size() ? text[i] : 0) | kLowerCaseBit;
  };
  return initial(a, 0) == initial(b, 0) && initial(a, 1) == initial(b, 1);
}

}  // namespace

void CCommonGame::SetVoiceFileName(std::string_view name) { sound_->nextVoiceName = name; }

void CCommonGame::CmdVoice(std::span<const int32_t> operands) {
  const auto command = SoundCommand::Parse(operands, kVoiceChannelCount);
  if (!command) return;
  const int channel = command->channel;
  const bool isSkipping = IsSkipRun() || IsSkipMode();
  // Recorded before the returns below, so a voice that is skipped still reaches the back log.
  if (!command->IsStop()) RecordVoice(channel, isSkipping);

  CSoundBuffer& buffer = sound_->voiceBuffers[channel];
  SoundChannelState& state = sound_->memory.voices[channel];
  // A looping voice would go on through the skipped text, so it ends here even if the command
  // plays nothing.
  if (isSkipping && state.loop) EndChannel(buffer, state);
  if (IsSkipRun()) return;
  // When only read text is skipped, a message not yet read keeps its voice.
  if (IsSkipMode() && (IsSkipUnread() || IsMessageRead(GetMessageNumber()))) return;
  if (command->IsStop()) return EndChannel(buffer, state);

  // State and name are stored first, because PlayVoiceChannel takes both from the sound memory.
  state = command->state;
  sound_->memory.voiceNames[channel].Set(CutText(sound_->nextVoiceName, kMaxVoiceNameLength));
  const bool isLoaded = PlayVoiceChannel(channel);
  if (!IsMessageChannel(channel)) return;
  MessageVoice& voice = sound_->messageVoice;
  voice.exists = true;
  voice.length = isLoaded ? sound_->wave.GetDurationMs() : MessageVoice::kUnknownLength;
  // If the file did not load, the countdown of an earlier voice is left to run on.
  if (isLoaded) voice.timeLeft = voice.length;
}

void CCommonGame::RecordVoice(int channel, bool isSkipping) {
  const std::string& name = sound_->nextVoiceName;
  auto* backLog = GetModeAs<BackLogScreen>(kModeBackLog);
  if (backLog && IsMessageChannel(channel)) backLog->SetLineVoice(name);
  const int character = FindCharacterByVoice(name);
  // While skipping, a character counts as heard only if mustSetVoiceFlag allows it.
  if (character != -1 && (!isSkipping || settings_.GetFlag("mustSetVoiceFlag", true))) {
    systemFile_.SetVoiceFlag(character);
  }
}

// Returns whether the file was loaded, not whether it can be heard: a muted voice also gives true.
// CmdVoice thus gets its length from the shared wave and times the message as if it sounded.
bool CCommonGame::PlayVoiceChannel(int channel) {
  if (!InRange(channel, kVoiceChannelCount)) return false;
  const std::string_view name = sound_->memory.voiceNames[channel].View();
  CSoundBuffer& buffer = sound_->voiceBuffers[channel];
  // Stopped before loading, so the old voice ends even if the new file is not found.
  buffer.Stop();
  if (!sound_->wave.LoadFromPack(name)) return false;

  const bool isMessage = IsMessageChannel(channel);
  if (!GetConfig(isMessage ? kConfigVoiceOn : kConfigSoundVoiceOn) || IsVoiceMuted(name)) {
    return true;
  }
  buffer.Create(sound_->wave);
  PlayInChannel(buffer, sound_->memory.voices[channel],
                GetConfig(isMessage ? kConfigVoiceVolume : kConfigSoundVoiceVolume));
  return true;
}

CSoundBuffer& CCommonGame::GetVoiceBuffer() { return sound_->voiceBuffers[0]; }

const CStringTable& CCommonGame::GetCharaNameList() const { return sound_->charaNameList; }

int CCommonGame::FindCharacterByVoice(std::string_view name) const {
  const CStringTable& list = sound_->charaNameList;
  // Entry 0 is passed over, and the first entry with matching initials wins.
  for (int character = 1; character < list.GetPairCount(); ++character) {
    if (HaveSameInitials(name, GetListedFile(list, character))) return character;
  }
  return -1;
}

bool CCommonGame::IsVoiceMuted(std::string_view name) {
  const int character = FindCharacterByVoice(name);
  if (character == -1) return false;
  const auto* buttons = GetModeAs<VoiceButtonMap>(kModeConfig);
  // The voice switches follow the buttons of the configuration screen, which count from 1. Without
  // such a screen, the character's own number is the index.
  return !IsCharaVoiceOn(buttons ? buttons->GetVoiceButtonNumber(character) - 1 : character);
}

bool CCommonGame::IsCharaVoiceOn(int index) const {
  const auto& isOff = systemFile_.GetData().charaVoiceOff;
  // The flags are stored as off, so zeroed data leaves the voices on. An index without a flag
  // counts as on too.
  return !InRange(index, isOff.size()) || !isOff[index];
}

void CCommonGame::SetCharaVoiceOn(int index, bool on) {
  auto& isOff = systemFile_.GetData().charaVoiceOff;
  if (InRange(index, isOff.size())) isOff[index] = !on;
}

bool CCommonGame::IsCharaVoiceHeard(int character) const {
  return systemFile_.GetVoiceFlag(character);
}

bool CCommonGame::HasMessageVoice() const { return sound_->messageVoice.exists; }

void CCommonGame::ClearMessageVoice() { sound_->messageVoice.exists = false; }

int CCommonGame::GetVoiceLength() const { return sound_->messageVoice.length; }

bool CCommonGame::IsVoicePlaying() const { return sound_->messageVoice.timeLeft.has_value(); }

void CCommonGame::CountVoiceWait(int elapsedMs) {
  std::optional<int>& timeLeft = sound_->messageVoice.timeLeft;
  if (!timeLeft) return;
  *timeLeft -= elapsedMs;
  // An empty value means that no voice is playing. A voice of 1200 ms with frames of 50 ms ends at
  // the 24th call.
  if (*timeLeft <= 0) timeLeft.reset();
}

}  // namespace hextale
