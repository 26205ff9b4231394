#pragma once

#include <span>
#include <string_view>

#include "sample/sound/synth.h"

namespace hextale {

/// A piece in bars of eight eighths.
struct Tune {
  std::string_view file;
  int beatsPerMinute;
  Synth::Ending ending;
  const Instrument* lead;
  /// Notes with their lengths in eighths, like "e5:3 d5 -:4"; a dash rests.
  std::string_view melody;
  /// One to a bar: the bass note, with an "m" after it for a minor chord.
  std::string_view chords;
  // These three have a character for each eighth of a bar, and a dot rests. A digit counts the
  // notes of the chord upwards from its root; the drums are Kick, Snare and Hat.
  std::string_view harp;
  std::string_view bass;
  std::string_view drums;
};

std::span<const Tune> GetTunes();
const Tune& GetTune(std::string_view file);

/// In the format of music.
SoundClip PerformTune(const Tune& tune);

}  // namespace hextale
