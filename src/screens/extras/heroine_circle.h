#pragma once

#include <vector>

#include "settings/settings_view.h"

namespace hextale {

/// The turning circle on which the heroines stand. Positions count from 0.
class HeroineCircle {
 public:
  /// Where and how strongly a position's portrait is drawn.
  struct Stand {
    int position;
    Point at;
    int percent;
    int depth;  ///< From -100 at the back to 100 at the front.
  };

  HeroineCircle() = default;
  HeroineCircle(const CSettingsView& settings, int count, int front);

  int GetFront() const { return front_; }

  /// +1 brings the next position to the front, -1 the one before.
  void StartTurn(int direction) { direction_ = direction; }
  bool IsTurning() const { return direction_ != 0; }
  /// One frame of the turn; true when it was the last.
  bool Turn();

  /// From the back to the front.
  std::vector<Stand> GetStands() const;

 private:
  Stand GetStand(int position) const;

  int turnFrames_ = 1;
  int deltaAngle_ = 0;
  int backPercent_ = 0;
  int frontPercent_ = 0;
  Size reach_;  ///< The radius across, and the drop from the front to the back.

  int count_ = 0;
  int front_ = 0;
  int direction_ = 0;
  int frame_ = 0;
};

}  // namespace hextale
