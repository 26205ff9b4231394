#include "sample/sound/sound_effects.h"

#include <fmt/core.h>

#include "sample/sample.h"
#include "sample/sound/sounds.h"
#include "sample/sound/synth.h"

namespace hextale {
namespace {

constexpr int kEffectRate = 22050;
constexpr int kSystemSoundCount = 60;

/// Pitches played one after another on one instrument.
struct Figure {
  const Instrument* instrument;
  std::vector<double> pitches;
  double step = 0.07;
  float peak = 0.6f;
  double slide = 0;
};

SoundClip PlayFigure(const Figure& figure) {
  const double length = figure.pitches.size() * figure.step + 4 * figure.instrument->release;
  Synth synth(1, kEffectRate, length);
  double time = 0;
  for (const double pitch : figure.pitches) {
    synth.Play({figure.instrument, time, figure.step, pitch, 1, figure.slide});
    time += figure.step;
  }
  return synth.Finish(figure.peak);
}

/// Overlapping gusts of noise that loop. Noise is loud for its peak, so it peaks lower than music.
SoundClip PlayWeather(const std::vector<double>& pitches, float peak) {
  constexpr double kGust = 0.8;
  Synth synth(1, kEffectRate, pitches.size() * kGust, Synth::Ending::kLoop);
  for (size_t i = 0; i < pitches.size(); ++i) synth.Play({&kBreeze, i * kGust, kGust, pitches[i]});
  return synth.Finish(peak);
}

/// A number that nothing plays gets a plain blip.
Figure GetBattleFigure(int number) {
  switch (number) {
    // Three, two and one hits, a miss, a unit's end and a critical hit.
    case 46:
      return {&kHit, {72, 76, 68}, 0.07, 0.8f, -12};
    case 47:
      return {&kHit, {72, 68}, 0.09, 0.8f, -12};
    case 48:
      return {&kHit, {70}, 0.12, 0.8f, -12};
    case 49:
      return {&kFlute, {91}, 0.14, 0.35f, -14};
    case 50:
      return {&kRumble, {62, 50}, 0.25, 0.9f};
    case 51:
      return {&kRumble, {100, 66}, 0.08, 0.9f};
    // A line of dialogue, a capture, supplies and a new level.
    case 52:
      return {&kBlip, {76}, 0.04, 0.35f};
    case 53:
      return {&kHorn, {60, 67, 72}, 0.11};
    case 54:
      return {&kHarp, {79, 81, 84, 88, 91}, 0.05};
    case 55:
      return {&kBell, {72, 76, 79, 84, 88, 91}, 0.07};
    // Attacks of one, two, three and more strikes.
    case 56:
    case 57:
    case 58:
    case 59:
      return {&kDrum, std::vector<double>(number - 55, 84), 0.08, 0.6f, -24};
    default:
      return {&kBlip, {60.0 + number % 24}};
  }
}

Figure GetSystemFigure(int number) {
  switch (number) {
    case kSoundClick:
      return {&kBlip, {79, 84}, 0.05};
    case kSoundCancel:
      return {&kBlip, {76, 69}, 0.06};
    case kSoundPage:
      return {&kBlip, {81}, 0.05, 0.5f, 3};
    case kSoundHover:
      return {&kBlip, {88}, 0.015, 0.2f};
    case kSoundMarch:
      return {&kDrum, {55, 50, 55}, 0.1, 0.7f, -7};
    case kSoundOpen:
      return {&kHarp, {72, 76, 79}, 0.045};
    case kSoundTarget:
      return {&kBlip, {88, 88}, 0.08};
    case kSoundSelect:
      return {&kHarp, {74, 81}, 0.05};
    case kSoundRefuse:
      return {&kHorn, {46, 45}, 0.09, 0.5f};
    case kSoundSave:
      return {&kBell, {76, 79, 84}, 0.09};
    case kSoundLoad:
      return {&kBell, {72, 79, 76}, 0.09};
    case kSoundWarning:
      return {&kFlute, {81, 77}, 0.14};
    case kSoundSuccess:
      return {&kBell, {72, 76, 79, 84}, 0.09};
    case kSoundFailure:
      return {&kFlute, {67, 63, 60}, 0.16};
    default:
      return GetBattleFigure(number);
  }
}

}  // namespace

void WriteSoundEffects(Sample& sample) {
  const std::pair<std::string_view, SoundClip> effects[] = {
      {"chime", PlayFigure({&kBell, {84, 79, 88}, 0.22})},
      {"knock", PlayFigure({&kDrum, {57, 57, 57}, 0.19, 0.8f, -5})},
      {"footsteps", PlayFigure({&kHit, {58, 54, 58, 54}, 0.33, 0.5f})},
      {"thunder", PlayFigure({&kRumble, {76, 52, 45, 40, 34}, 0.3, 0.9f})},
      {"horn", PlayFigure({&kHorn, {55, 60, 64, 67}, 0.28})},
      {"clash", PlayFigure({&kHit, {108, 96, 110}, 0.16, 0.8f})},
      {"wind", PlayWeather({52, 60, 56, 64}, 0.45f)},
      // Noise with its edge below the top of the band: rain, not the hiss of an empty channel.
      {"rain", PlayWeather({98, 100, 97}, 0.3f)},
  };
  for (const auto& [name, clip] : effects) {
    sample.Sound(name);
    sample.Write(fmt::format("vaw\\se\\{}.vaw", name), EncodeVaw(clip));
  }
}

void WriteSystemSounds(Sample& sample) {
  const auto write = [&sample](const std::string& name, const Figure& figure) {
    sample.Write(fmt::format("vaw\\sys\\{}.vaw", name), EncodeVaw(PlayFigure(figure)));
  };
  for (int number = 0; number < kSystemSoundCount; ++number) {
    const std::string name = fmt::format("sys{:02}", number);
    sample.List("plm\\systemse.xtx").AddPair(name, name);
    write(name, GetSystemFigure(number));
  }
  for (int octave = 4; octave <= 6; ++octave) {
    for (const char letter : std::string_view("cdefgab")) {
      const double pitch = PitchOf(fmt::format("{}{}", letter, octave));
      write(fmt::format("o{}{}", octave, letter), {&kHarp, {pitch}, 0.15, 0.5f});
    }
  }
}

}  // namespace hextale
