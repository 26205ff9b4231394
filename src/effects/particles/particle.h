// What the particles of the sprite and the glow effect have in common.
#pragma once

#include <cmath>

#include "effects/common/chance.h"
#include "effects/common/easing.h"

namespace hextale {

/// Flies straight on, swaying about its course. Each effect has its own fraction of a pixel.
struct Particle {
  /// The share of the sway's amplitude by which a particle strays in one frame, at most.
  static constexpr double kSwayShare = 0.2;

  bool alive = false;
  Point position;
  Point velocity;
  int32_t swayPhase = 0;
  int32_t swayPeriod = 1;

  /// Two draws: each component comes within a quarter of the mean's.
  void PickVelocity(Point mean) {
    const auto pick = [](int32_t speed) {
      const int32_t range = Magnitude(speed / 2);
      return speed + RandomWithin(range) - range / 2;
    };
    velocity.x = pick(mean.x);
    velocity.y = pick(mean.y);
  }

  /// One draw, for the phase.
  void BeginSway(int32_t period) {
    swayPeriod = std::max(Magnitude(period), 1);
    swayPhase = Random() % swayPeriod;
  }

  /// Goes on to the next phase, and gives its sway: -1 .. 1.
  double AdvanceSway() {
    swayPhase = (swayPhase + 1) % swayPeriod;
    return std::cos(swayPhase * kShortTurn / swayPeriod);
  }

  Point GetPixel(int subpixels) const { return {position.x / subpixels, position.y / subpixels}; }

  /// A particle lives on outside the bounds for as long as it flies towards them.
  void DieIfPast(const Rect& bounds, int subpixels) {
    const Point at = GetPixel(subpixels);
    const bool pastX = velocity.x >= 0 ? at.x > bounds.Right() : at.x < bounds.x;
    const bool pastY = velocity.y >= 0 ? at.y > bounds.Bottom() : at.y < bounds.y;
    if (pastX || pastY) alive = false;
  }
};

}  // namespace hextale
