// The mask transitions whose shape grows from, or turns about, the centre of the screen.
#pragma once

#include "effects/transitions/mask_transition.h"

namespace hextale {

/// What is on the screen, in row `y`, of a circle that grows from the centre to the corners.
MaskSpan GrowingCircleSpan(const TransitionFrame& frame, int y);

class CTransitionCircleWipe : public CMaskTransition {
  void BuildMask(const TransitionFrame& frame, TransitionMask& mask) override;
};

/// A hand sweeps once round, clockwise from twelve.
class CTransitionClock : public CMaskTransition {
  void BuildMask(const TransitionFrame& frame, TransitionMask& mask) override;
};

/// An upright five-pointed star.
class CTransitionPentagram : public CMaskTransition {
  void BuildMask(const TransitionFrame& frame, TransitionMask& mask) override;
};

class CTransitionHeart : public CMaskTransition {
  void BuildMask(const TransitionFrame& frame, TransitionMask& mask) override;
};

/// A five-pointed star that turns while it grows.
class CTransitionStar : public CMaskTransition {
 public:
  explicit CTransitionStar(int degrees) : degrees_(degrees) {}

 private:
  void BuildMask(const TransitionFrame& frame, TransitionMask& mask) override;

  int degrees_;
};

}  // namespace hextale
