// The mask transitions in which the new picture comes from the left behind a shaped edge. Their
// `softEdge` is a width in pixels, or 0 for a hard edge.
#pragma once

#include "effects/transitions/mask_transition.h"

namespace hextale {

class CTransitionSet;

/// Every row has its own random start and speed.
class CTransitionRaggedWipe : public CMaskTransition {
 public:
  CTransitionRaggedWipe(CTransitionSet& owner, int softEdge)
      : CMaskTransition(softEdge), owner_(owner) {}

 private:
  void BuildMask(const TransitionFrame& frame, TransitionMask& mask) override;

  CTransitionSet& owner_;
};

/// The edge is the sum of three waves that travel and pulse.
class CTransitionWavyWipe : public CMaskTransition {
 public:
  explicit CTransitionWavyWipe(int softEdge) : CMaskTransition(softEdge) {}

 private:
  void BuildMask(const TransitionFrame& frame, TransitionMask& mask) override;
};

/// A soft edge at 45 degrees. Reversed, it starts from the opposite corner.
class CTransitionCornerWipe : public CMaskTransition {
 public:
  enum class Corner { kTopLeft, kBottomLeft };
  explicit CTransitionCornerWipe(Corner corner) : CMaskTransition(kEdgeWidth), corner_(corner) {}

 private:
  static constexpr int kEdgeWidth = 64;

  void BuildMask(const TransitionFrame& frame, TransitionMask& mask) override;

  Corner corner_;
};

}  // namespace hextale
