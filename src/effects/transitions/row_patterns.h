// The transitions that exchange, displace or slide single rows of the two pictures.
#pragma once

#include "effects/transitions/transition.h"

namespace hextale {

/// Upright blinds open from left to right.
class CTransitionCurtain : public CTransition {
  void Draw(const TransitionFrame& frame) override;
};

/// Level blinds open from the top down.
class CTransitionCurtainRows : public CTransition {
  void Draw(const TransitionFrame& frame) override;
};

/// Even rows change from the bottom up and odd rows from the top down.
class CTransitionInterleave : public CTransition {
  void Draw(const TransitionFrame& frame) override;
};

/// The new picture slides in from the right, sheared by 45 degrees.
class CTransitionDiagonalCover : public CTransition {
  void Draw(const TransitionFrame& frame) override;
};

/// Like the diagonal cover, but the old picture is pushed out to the left.
class CTransitionDiagonalPush : public CTransition {
  void Draw(const TransitionFrame& frame) override;
};

/// A growing circle in which every row of the new picture begins at the rim.
class CTransitionCircleGrow : public CTransition {
  void Draw(const TransitionFrame& frame) override;
};

/// The old picture smears to the right, and the new one appears out of its own streaks.
class CTransitionSmear : public CTransition {
  void Draw(const TransitionFrame& frame) override;
};

/// The rows swing ever wider and calm down again; the pictures change at the height of it.
class CTransitionSineWave : public CTransition {
 public:
  /// What shows where a row has swung away.
  enum class Fill { kEdgePixel, kBlack };
  explicit CTransitionSineWave(Fill fill) : fill_(fill) {}

 private:
  void Draw(const TransitionFrame& frame) override;

  Fill fill_;
};

/// Rows flicker between the pictures, ever more likely to be new.
class CTransitionRowDissolve : public CTransition {
  void Draw(const TransitionFrame& frame) override;
};

/// The new picture unrolls from the top.
class CTransitionRoll : public CTransition {
  void Draw(const TransitionFrame& frame) override;
};

/// The old picture breaks up into rows that drift apart.
class CTransitionRowShift : public CTransition {
 public:
  enum class Drift { kDown, kUp, kBothWays };
  explicit CTransitionRowShift(Drift drift) : drift_(drift) {}

 private:
  void Draw(const TransitionFrame& frame) override;

  Drift drift_;
};

}  // namespace hextale
