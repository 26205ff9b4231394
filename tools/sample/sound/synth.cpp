/*
 * Renders notes as waves, adds them into one buffer of floats and converts the sum to a 16-bit
 * clip. The buffer interleaves the channels, so its size and all offsets are whole multiples of
 * the channel count. An echo repeats what the buffer holds when it is added, so it belongs after
 * the last note. Scaling comes at the very end, which makes loudness relative to the other notes
 * of the same clip.
 */
#include "sample/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hextale {
namespace {

constexpr int kTableBits = 11;
constexpr int kTableSize = 1 << kTableBits;
constexpr double kPhasePerCycle = 4294967296.0;  // The phase wraps with its 32 bits.
// After five release times a note is down to e^-5, less than a hundredth of its level.
constexpr double kReleasesUntilSilent = 5;
constexpr double kFadeAtCut = 0.02;

using WaveTable = std::array<float, kTableSize>;

WaveTable MakeSineTable() {
  WaveTable table;
  for (int i = 0; i < kTableSize; ++i) table[i] = std::sin(2 * std::numbers::pi * i / kTableSize);
  return table;
}

// Filled when the program starts, so global initializers in other files must not render notes.
const WaveTable kSine = MakeSineTable();

WaveTable MakeOvertoneTable(const Instrument& instrument) {
  WaveTable table{};
  float* const out = table.data();
  const float* const sine = kSine.data();
  // Starts at 1 because Render adds the fundamental itself, at full strength; that way only the
  // overtones mellow. Entry h sounds at h + 1 times the base frequency, so h = 2 reads the sine at
  // triple speed: i = 1000 takes entry 3000 % 2048 = 952.
  for (int h = 1; h < std::ssize(instrument.harmonics); ++h) {
    const float share = instrument.harmonics[h];
    if (share == 0) continue;
    for (int i = 0; i < kTableSize; ++i) out[i] += share * sine[i * (h + 1) % kTableSize];
  }
  return table;
}

double HertzOf(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

/// White noise through a low-pass filter, about equally loud wherever that is set.
class Noise {
 public:
  // The limit of 1 keeps the filter from overshooting its input. The gain makes up for what a low
  // cut-off takes away. It reads `follow_`, so that member has to stay declared first.
  Noise(double cutOffPerSample, uint32_t seed)
      : follow_(std::min(1.0, 2 * std::numbers::pi * cutOffPerSample)),
        gain_(1 / std::sqrt(follow_)),
        state_(seed) {}

  float Next() {
    // The unsigned state wraps at 32 bits; read as signed and divided, it gives values from -1 to
    // 1.
    state_ = state_ * 1664525 + 1013904223;
    value_ += (int32_t(state_) / 2147483648.0f - value_) * follow_;
    return value_ * gain_;
  }

 private:
  float follow_;
  float gain_;
  uint32_t state_;
  float value_ = 0;
};

}  // namespace

int PitchOf(std::string_view name) {
  // A letter's position is its semitone above C, with spaces for the black keys. So "f#5" is 12 *
  // 6 + 5 + 1 = 78, and "bb3" is 12 * 4 + 11 - 1 = 58. The octave has to be a single digit.
  constexpr std::string_view kScale = "c d ef g a b";
  const int accidental = name.size() < 3 ? 0 : name[1] == '#' ? 1 : -1;
  return 12 * (name.back() - '0' + 1) + int(kScale.find(name[0])) + accidental;
}

Synth::Synth(int channels, int sampleRate, double length, Ending ending)
    : channels_(channels),
      sampleRate_(sampleRate),
      ending_(ending),
      samples_(size_t(length * sampleRate) * channels) {}

std::vector<float> Synth::Render(const Note& note) const {
  const Instrument& instrument = *note.instrument;
  // Multiplying by this factor at each sample brings a level to 1/e after `time` seconds. A time
  // of 1e9 keeps it practically constant.
  const auto fallPerSample = [this](double time) { return std::exp(-1 / (time * sampleRate_)); };
  const int held = int(note.length * sampleRate_);
  const int count = held + int(instrument.release * kReleasesUntilSilent * sampleRate_);
  const double rise = 1 / (instrument.attack * sampleRate_);
  const double decay = fallPerSample(instrument.decay);
  const double release = fallPerSample(instrument.release);
  const double mellowing = fallPerSample(instrument.mellowing);
  // Applied once per held sample, the factors multiply to the whole slide: -12 ends at half the
  // frequency.
  const double slide = std::exp2(note.slide / 12 / held);
  const WaveTable overtoneTable = MakeOvertoneTable(instrument);
  // The seed comes from the start time, so a note always renders alike, while notes that start at
  // different samples get different noise.
  Noise noise(HertzOf(note.pitch) / sampleRate_, uint32_t(note.start * sampleRate_));

  std::vector<float> wave(count);
  float* const out = wave.data();
  const float* const sine = kSine.data();
  const float* const overtones = overtoneTable.data();
  const float noiseShare = instrument.noise;
  double step = HertzOf(note.pitch) / sampleRate_ * kPhasePerCycle;
  double onset = 0;
  double level = note.loudness;
  double brightness = 1;
  uint32_t phase = 0;
  for (int i = 0; i < count; ++i) {
    const uint32_t index = phase >> (32 - kTableBits);
    double value = sine[index] + overtones[index] * brightness;
    if (noiseShare > 0) value += (noise.Next() - value) * noiseShare;
    if (onset < 1) onset += rise;
    out[i] = float(value * level * onset);
    // The level falls from the first sample, even during the attack, and changes to the release
    // rate once the held part is over.
    level *= i < held ? decay : release;
    brightness *= mellowing;
    if (i < held) step *= slide;
    phase += uint32_t(step);
  }
  return wave;
}

void Synth::Play(const Note& note) {
  const std::vector<float> wave = Render(note);
  // The nearer side stays at full gain and the other is lowered: a pan of 0.5 gives 0.5 left and 1
  // right. There are gains for two channels at most, and mono uses the left one.
  const float gains[] = {std::min(1.0f, 1 - note.pan), std::min(1.0f, 1 + note.pan)};
  const size_t size = samples_.size();
  const int channels = channels_;
  float* const out = samples_.data();
  size_t at = size_t(note.start * sampleRate_) * channels;
  for (const float *value = wave.data(), *end = value + wave.size(); value != end; ++value) {
    // Checked once per frame, before its channels are written. A cut clip drops the rest of the
    // note; a looping one carries it on from the start, with left still left since the size is a
    // whole number of frames.
    if (at >= size) {
      if (ending_ == Ending::kCut) return;
      at %= size;
    }
    for (int channel = 0; channel < channels; ++channel) out[at++] += *value * gains[channel];
  }
}

void Synth::AddEcho(double delay, float strength) {
  const size_t distance = size_t(delay * sampleRate_) * channels_;
  const size_t size = samples_.size();
  const size_t otherSide = channels_ - 1;
  float* const out = samples_.data();
  for (size_t i = ending_ == Ending::kLoop ? 0 : distance; i < size; ++i) {
    const size_t from = i < distance ? i + size - distance : i - distance;
    // The source may already contain an echo, which is how echoes repeat and weaken. With two
    // channels, the XOR with 1 swaps left and right; in mono it is a XOR with 0 and changes
    // nothing.
    out[i] += strength * out[from ^ otherSide];
  }
}

SoundClip Synth::Finish(float peak) const {
  const int size = int(samples_.size());
  const float* const in = samples_.data();
  // Starts just above zero, so that a silent clip doesn't divide by zero below.
  float loudest = 1e-6f;
  for (int i = 0; i < size; ++i) {
    if (std::abs(in[i]) > loudest) loudest = std::abs(in[i]);
  }

  SoundClip clip{channels_, sampleRate_, std::vector<int16_t>(size)};
  int16_t* const out = clip.samples.data();
  // A peak above 1 would exceed the range of the 16-bit samples.
  const float scale = peak * INT16_MAX / loudest;
  // A cut clip fades over its last 0.02 seconds, 320 samples in mono at 16000, and ends on exactly
  // 0, which avoids a click. A loop gets no fade, as that would leave a dip at the seam.
  const int fade = ending_ == Ending::kCut ? int(kFadeAtCut * sampleRate_) * channels_ : 0;
  for (int i = 0; i < size; ++i) {
    const int left = size - 1 - i;
    out[i] = int16_t(in[i] * (left < fade ? scale * left / fade : scale));
  }
  return clip;
}

}  // namespace hextale
