/*
 * Turns a table of pieces written as short strings into sound clips. PerformTune takes the length
 * of a piece from its number of chords, creates one Synth of that length, and lays the melody over
 * it in a single run and the accompaniment bar by bar, before the echo and the final mix. All
 * parts reckon in seconds from the start of the piece, with an eighth note as the common step, so
 * they stay together only if the melody fills exactly as many bars as there are chords.
 */
#include "sample/sound/tunes.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "platform/pcm_format.h"

namespace hextale {
namespace {

using enum Synth::Ending;

// The harp and bass strings are indexed up to this count, so each needs eight characters; a drum
// string needs as many or none.
constexpr int kEighthsPerBar = 8;
/// About how long a piece that does not loop rings on after its last bar.
constexpr double kRingingAtEnd = 0.8;

// The double spaces in the melodies only mark the bars for the reader. "title_opening" has three
// single eighths and one of five, which makes eight: one bar for its one chord.
constexpr Tune kTunes[] = {
    {"title_opening", 108, kCut, &kBell, "d5 f#5 a5 d6:5", "d3", "0123....", "0.......", ""},
    {"title_theme", 108, kLoop, &kFlute,
     "a4:2 d5:2 f#5:3 e5  e5:2 c#5:2 a4:4  b4:2 d5:2 f#5:2 a5:2  g5:3 f#5 d5:4 "
     "a5:3 g5 f#5:2 d5:2  g5:2 f#5 e5 b4:4  d5:2 e5 f#5 g5:2 f#5:2  e5:6 -:2",
     "d3 a2 b2m g2 d3 e3m g2 a2", "01234321", "0...2...", ""},
    {"story", 92, kLoop, &kBell,
     "e5:2 g5:2 e5 d5 c5:2  d5:3 b4 g4:4  c5:2 e5:2 a5:2 g5:2  e5:6 -:2 "
     "f5:2 a5:2 f5 e5 c5:2  e5:3 d5 c5:2 g4:2  a4:2 c5:2 f5:2 e5:2  d5:6 -:2",
     "c3 g2 a2m e3m f2 c3 f2 g2", "0.2.3.2.", "0.......", ""},
    {"tension", 84, kLoop, &kFlute, "e5:5 c5 b4 a4  c5:4 a4:4  d5:3 f5 e5:2 d5:2  b4:4 g#4:4",
     "a2m f2 d3m e2", "0.1.0.2.", "0..0....", "K..K...."},
    {"headquarters", 116, kLoop, &kFlute,
     "g4:2 b4 d5 g5:2 d5:2  e5:2 g5 e5 c5:4  d5:2 b4 g4 b4:2 d5:2  a4:6 -:2 "
     "b4:2 e5 f#5 g5:2 e5:2  c5:2 e5 g5 e5:4  d5:2 f#5 a5 f#5:2 d5:2  g5:4 -:4",
     "g2 c3 g2 d3 e3m c3 d3 g2", ".1.2.1.2", "0...2...", "K.H.S.H."},
    {"battle", 144, kLoop, &kHorn,
     "d4:3 f4 a4:3 g4  f4:2 d4:2 bb4:4  c5:3 bb4 g4:2 e4:2  f4 g4 a4:6 "
     "d5:3 bb4 g4:2 bb4:2  d5:2 f5:2 d5:2 bb4:2  c5:2 e5:2 g5:2 e5:2  c#5:4 a4:2 e4:2",
     "d3m bb2 c3 d3m g2m bb2 c3 a2", "32123212", "0.00.0.2", "KHSHKKSH"},
    {"victory", 132, kCut, &kHorn, "g4 c5 e5 g5:3 e5:2  f5:2 a5:2 c6:2 a5:2  g5 e5 g5 c6:5",
     "c3 f3 c3", "01234321", "0...0...", "K.S.KKS."},
    {"defeat", 80, kCut, &kFlute, "a4:2 f4:2 e4:2 d4:2  e4:2 c4:2 a3:4", "d3m a2m", "0.1.2...",
     "0.......", ""},
};

// The words are views into the text, which must outlive them. A run of spaces yields no empty
// words.
std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    // Without another space, find gives npos, and the minimum makes that the rest of the text.
    const size_t length = std::min(text.find(' '), text.size());
    if (length > 0) words.push_back(text.substr(0, length));
    // After the last word there is no space to drop, and removing more than is left would be
    // undefined.
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return words;
}

struct Chord {
  explicit Chord(std::string_view name)
      : isMinor(name.ends_with('m')), root(PitchOf(name.substr(0, name.size() - isMinor))) {}

  /// The pitch of the chord's note with that number, counted upwards through the octaves.
  double operator[](int number) const {
    // Semitones above the root: the root itself, the third and the fifth. Number 4 is the third an
    // octave up, 12 + 4 = 16 semitones in a major chord and 15 in a minor one.
    const int steps[] = {0, isMinor ? 3 : 4, 7};
    const int octave = number / 3;
    return root + 12 * octave + steps[number % 3];
  }

  // Must stay ahead of root, whose initialiser uses it to cut off the "m".
  bool isMinor;
  int root;
};

void PlayMelody(Synth& synth, const Tune& tune, double eighth) {
  double time = 0;
  for (const std::string_view word : SplitWords(tune.melody)) {
    const size_t colon = word.find(':');
    // A note without a colon lasts one eighth.
    const double length = eighth * (colon == word.npos ? 1 : ParseInt(word.substr(colon + 1)));
    if (word[0] != '-') {
      // The note gets 92 percent of its time while the clock moves on by all of it, so
      // neighbouring notes stay apart.
      synth.Play({tune.lead, time, length * 0.92, double(PitchOf(word.substr(0, colon))), 0.8f});
    }
    time += length;
  }
}

void PlayDrum(Synth& synth, char drum, double time) {
  if (drum == 'K') synth.Play({&kDrum, time, 0.12, 48, 1.1f, -16});
  if (drum == 'S') synth.Play({&kHit, time, 0.08, 100, 0.4f, -30});
  if (drum == 'H') synth.Play({&kHit, time, 0.01, 124, 0.1f, 0, 0.5f});
}

void PlayBar(Synth& synth, const Tune& tune, Chord chord, double start, double eighth) {
  const double bar = eighth * kEighthsPerBar;
  synth.Play({&kStrings, start, bar, chord[4], 0.11f, 0, 0.6f});
  synth.Play({&kStrings, start, bar, chord[5], 0.11f, 0, -0.6f});
  for (int i = 0; i < kEighthsPerBar; ++i) {
    const double time = start + i * eighth;
    if (const char step = tune.harp[i]; step != '.') {
      synth.Play({&kHarp, time, eighth, chord[step - '0'] + 12, 0.3f, 0, -0.4f});
    }
    if (const char step = tune.bass[i]; step != '.') {
      // A bass note is held until the next one or the end of the bar: in "0...2..." the first
      // lasts 4 eighths, shortened to 3.6.
      const int next = int(std::min(tune.bass.find_first_not_of('.', i + 1), tune.bass.size()));
      synth.Play({&kBass, time, (next - i) * eighth * 0.9, chord[step - '0'], 0.55f});
    }
    if (!tune.drums.empty()) PlayDrum(synth, tune.drums[i], time);
  }
}

}  // namespace

std::span<const Tune> GetTunes() { return kTunes; }

// The name must be in the table, since the result of the search is dereferenced at once.
const Tune& GetTune(std::string_view file) { return *std::ranges::find(kTunes, file, &Tune::file); }

SoundClip PerformTune(const Tune& tune) {
  // An eighth is half a beat, so 60 seconds are halved: 120 beats a minute give 0.25 seconds.
  const double eighth = 30.0 / tune.beatsPerMinute;
  const double bar = eighth * kEighthsPerBar;
  const auto chords = SplitWords(tune.chords);
  // Whole beats, because a playlist plays the next piece right after: the title's opening leads
  // into its theme in time.
  const double beat = 2 * eighth;
  // At 132 beats a minute a beat takes 0.45 seconds and 0.8 rounds to two of them; at 80 it rounds
  // to one. A loop gets no extra time, which would be a gap before its repeat.
  const double ringing =
      tune.ending == kCut ? beat * std::max(1.0, std::round(kRingingAtEnd / beat)) : 0;
  const double length = chords.size() * bar + ringing;
  Synth synth(kMixFormat.channels, kMixFormat.sampleRate, length, tune.ending);
  PlayMelody(synth, tune, eighth);
  for (size_t i = 0; i < chords.size(); ++i)
    PlayBar(synth, tune, Chord(chords[i]), i * bar, eighth);
  synth.AddEcho(eighth, 0.2f);
  return synth.Finish(0.85f);
}

}  // namespace hextale
