/*
 * Produces the sample's music, effects and voices from synthesized notes. Each tune is performed
 * and encoded in its own background job, while its listing, the effects and the voices are done on
 * the calling thread. A voice line is hummed from its number alone, without chance, so every run
 * gives the same sounds.
 */
#include "sample/sound/sounds.h"

#include <fmt/core.h>

#include "sample/sample.h"
#include "sample/sound/sound_effects.h"
#include "sample/sound/synth.h"
#include "sample/sound/tunes.h"

namespace hextale {
namespace {

constexpr int kVoiceRate = 16000;

// The syllables differ in their overtones alone; attack, decay and release are the same for all.
constexpr Instrument kVowels[] = {
    {{1, .8, .9, .6, .25, .1}, .02, 1, .025},
    {{1, .6, .15, .05, .1, .2, .25, .1}, .02, 1, .025},
    {{1, .9, .3, .1}, .02, 1, .025},
};

SoundClip HumLine(int pitch, int line) {
  constexpr int kInflections[] = {0, 2, 4, 2, 0, 5, 2, -1, 0, 3, 0};
  constexpr double kSyllable = 0.14;
  const int syllables = 6 + line * 3 % 7;
  Synth synth(1, kVoiceRate, syllables * kSyllable + 0.25);
  for (int i = 0; i < syllables; ++i) {
    const bool isLast = i + 1 == syllables;
    synth.Play({.instrument = &kVowels[(line + i * i) % std::size(kVowels)],
                .start = i * kSyllable,
                .length = isLast ? 0.22 : 0.09,
                .pitch = double(pitch + kInflections[(line * 4 + i) % std::size(kInflections)]),
                .slide = isLast ? -3.0 : 0.7});
  }
  return synth.Finish(0.6f);
}

void WriteMusic(Sample& sample) {
  sample.Music("title", "Hextale");
  sample.Music("story", "Morning_Road");
  sample.Music("tension", "Gathering_Clouds");
  sample.Music("headquarters", "The_Map_Table");
  sample.Music("battle", "Six_Directions");
  sample.Music("victory", "Banners_Raised");
  sample.Music("defeat", "Embers");
  sample.WriteText("wgq\\title.mml", "title_opening [0:title_theme]");
  for (const Tune& tune : GetTunes()) {
    // The job holds the tune by reference, so the tunes have to live until Finish has joined the
    // jobs.
    sample.InBackground([&sample, &tune] {
      sample.Write(fmt::format("wgq\\{}.wgq", tune.file), EncodeWgq(PerformTune(tune)));
    });
  }
}

}  // namespace

std::string GetVoiceName(std::string_view prefix, int line) {
  return fmt::format("{}{:03}", prefix, line);
}

// Lines count from 1 up to and including `lineCount`. The map sorts them by name, which is also
// their numeric order as long as three digits suffice.
void WriteVoices(const Sample& sample, std::string_view prefix, int pitch, int lineCount) {
  std::map<std::string, Bytes> voices;
  for (int line = 1; line <= lineCount; ++line) {
    voices[GetVoiceName(prefix, line)] = EncodeVaw(HumLine(pitch, line), VawBody::kOgg);
  }
  WriteVoicePacks(sample, voices);
}

void WriteSounds(Sample& sample) {
  WriteMusic(sample);
  WriteSoundEffects(sample);
  WriteSystemSounds(sample);
  WriteVoices(sample, "mi", 64, 8);
}

}  // namespace hextale
