// The sample's music, sounds and voices. Sample::Music and Sample::Sound know them by these names:
//   music    title, story, tension, headquarters, battle; victory and defeat, to be played once
//   effects  chime, knock, footsteps, thunder, horn, clash; wind and rain, which loop smoothly
#pragma once

#include <string>
#include <string_view>

namespace hextale {

class Sample;

/// The pairs of `plm\systemse.xtx`, which has 60; the files are `vaw\sys\sys00.vaw` and so on.
/// Those from 46 on are the battle's. The notes o4c to o6b are there as well.
enum SampleSystemSound : int {
  kSoundClick = 0,
  kSoundCancel = 1,
  kSoundPage = 2,
  kSoundHover = 3,
  kSoundMarch = 5,
  kSoundOpen = 6,
  kSoundTarget = 7,
  kSoundSelect = 8,
  kSoundRefuse = 9,
  kSoundSave = 10,
  kSoundLoad = 11,
  kSoundWarning = 12,
  kSoundSuccess = 13,
  kSoundFailure = 14,
};

/// The value for a settings key, where 0 means no sound.
constexpr int SoundSetting(SampleSystemSound sound) { return sound + 1; }

/// The name of a speaker's line, counted from 1: "mi001".
std::string GetVoiceName(std::string_view prefix, int line);

/// Writes the voice pack of a speaker, who hums wordless lines of one to two seconds around that
/// pitch (48 is low, 67 high). The prefix is the two letters of Sample::Character.
void WriteVoices(const Sample& sample, std::string_view prefix, int pitch, int lineCount);

/// Writes the music, the effects, the system sounds, their lists, and the voices mi001 to mi008.
void WriteSounds(Sample& sample);

}  // namespace hextale
