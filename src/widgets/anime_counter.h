#pragma once

#include <cstdint>
#include <string_view>

#include "base/geometry.h"

namespace hextale {

class CPicture;
class CSettingsView;

/// Numbers below the first count as kAnimeLoop, and those above the last as kAnimeFadeLoop.
enum AnimeType : int {
  kAnimeLoop = 1,
  kAnimeOnce,
  kAnimePingPong,
  kAnimePingPongOnce,
  // The same four, with each pattern fading into the next.
  kAnimeFadeLoop,
  kAnimeFadeOnce,
  kAnimeFadePingPong,
  kAnimeFadePingPongOnce,
};

struct AnimeSetup {
  int patterns = 1;
  int speed = 1;  ///< Frames per pattern.
  int type = kAnimeLoop;
};

/// Reads the keys that have "Pattern", "Speed" and "Type" in place of the '*' in `keys`.
AnimeSetup ReadAnimeSetup(const CSettingsView& settings, std::string_view keys,
                          AnimeSetup fallback = {});

/// Steps through the patterns of an animation. Counts and speeds below 1 count as 1.
class CAnimeCounter {
 public:
  explicit CAnimeCounter(const AnimeSetup& setup = {});

  /// Goes to that frame of the animation.
  void SetCount(int frame);
  void Advance(int frames = 1);

  int GetPattern() const;
  int GetNextPattern() const;
  /// The weight of the current pattern against the next one.
  int GetPercent() const;

  /// Draws the current moment from a sheet whose patterns lie `step` apart from `firstCell` on.
  void Print(const CPicture& sheet, Point at, const Rect& firstCell, Point step) const;

 private:
  int PatternAt(int64_t position) const;

  int patterns_;
  int speed_;
  bool once_;
  bool pingPong_;
  bool fades_;
  int cycle_;  ///< The positions of one run through the patterns.
  int64_t frame_ = 0;
};

/// Draws `cell` of the sheet at `percent`, faded into the cell of the same size at `next`.
void PutFadingPatterns(const CPicture& sheet, Point at, const Rect& cell, Point next, int percent);

}  // namespace hextale
