// A small synthesizer for the sample's music, effects and voices. Times are in seconds, and pitches
// in semitones with 60 as middle C.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "authoring/sound_writer.h"

namespace hextale {

/// The pitch of a name like "c4", "f#5" or "bb3".
int PitchOf(std::string_view name);

/// A timbre: overtones under an envelope.
struct Instrument {
  std::array<float, 8> harmonics{1};
  double attack = 0.005;
  double decay = 1e9;      ///< The time in which a held note falls to a third.
  double release = 0.05;   ///< The same, once the note has ended.
  double mellowing = 1e9;  ///< The time in which the overtones fall to a third.
  float noise = 0;         ///< The share of noise, which is the duller the lower the pitch.
};

inline constexpr Instrument kHarp{{1, .5, .28, .12, .08, .03}, .004, .55, .18, .25};
inline constexpr Instrument kBell{{1, 0, .3, .35, 0, 0, .12}, .002, .45, .25, .15};
inline constexpr Instrument kFlute{{1, .22, .1, .03}, .04, 3, .08};
inline constexpr Instrument kHorn{{1, .7, .5, .3, .18, .1, .05}, .025, 2, .06, .9};
inline constexpr Instrument kStrings{{1, .45, .3, .2, .12, .07, .04}, .25, 1e9, .2};
inline constexpr Instrument kBass{{1, .55, .25, .1}, .008, .9, .05, .35};
inline constexpr Instrument kBlip{{1, .15, .2}, .002, .07, .02};
inline constexpr Instrument kDrum{{1, .2}, .001, .09, .05, .03, .12};
inline constexpr Instrument kHit{{1}, .001, .06, .04, 1e9, .9};
inline constexpr Instrument kRumble{{1}, .005, .3, .15, 1e9, 1};
inline constexpr Instrument kBreeze{{1}, .5, 1e9, .3, 1e9, 1};

struct Note {
  const Instrument* instrument;
  double start;
  double length;
  double pitch;
  float loudness = 1;
  double slide = 0;  ///< Semitones by which the pitch moves over the note's length.
  float pan = 0;     ///< From -1, left, to 1.
};

/// Notes added up into a clip.
class Synth {
 public:
  enum class Ending {
    kCut,
    kLoop,  ///< What rings on at the end is heard at the start, so that the clip loops smoothly.
  };

  Synth(int channels, int sampleRate, double length, Ending ending = Ending::kCut);

  void Play(const Note& note);
  /// Repeats all that was played, ever softer and from side to side.
  void AddEcho(double delay, float strength);
  /// Scaled so that the loudest sample is that share of the most a clip can hold.
  SoundClip Finish(float peak) const;

 private:
  std::vector<float> Render(const Note& note) const;

  int channels_;
  int sampleRate_;
  Ending ending_;
  std::vector<float> samples_;
};

}  // namespace hextale
