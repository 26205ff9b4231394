#pragma once

#include <cstdint>

namespace hextale {

/// The fade-in or fade-out of a music channel. It moves in whole ticks, linearly in decibels.
class BgmFade {
 public:
  static constexpr int kTickMs = 100;

  /// Without a positive length there is no fade at all.
  void FadeIn(int ticks, int64_t now);
  /// Starts from the level that a fade-in has reached; a running fade-out keeps its elapsed ticks.
  void FadeOut(int ticks, int64_t now);

  /// Catches up with the time. True when that has ended a fade-out.
  bool Update(int64_t now);
  /// kForever when no fade runs.
  int GetMsToNextTick(int64_t now) const;

  /// The mixer's level for that volume at this point of the fade.
  int GetLevel(int volumePercent) const;

 private:
  enum class Direction { kNone, kIn, kOut };

  Direction direction_ = Direction::kNone;
  int totalTicks_ = 0;
  int elapsedTicks_ = 0;
  int64_t lastTickTime_ = 0;
};

}  // namespace hextale
