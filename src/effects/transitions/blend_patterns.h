// The transitions that treat all of the screen alike.
#pragma once

#include "effects/transitions/transition.h"

namespace hextale {

class CTransitionCrossFade : public CTransition {
 public:
  /// Without a source, the target is blended over what the screen holds.
  void Run(const CPicture* source, const CPicture* target, int step, int length, Point sourceOffset,
           Point targetOffset) override;

 private:
  void Draw(const TransitionFrame& frame) override;
};

/// The new picture is added onto the old one, whose share then falls away.
class CTransitionAdd : public CTransition {
  void Draw(const TransitionFrame& frame) override;
};

/// The old picture darkens into the product of both, which then gives way to the new one.
class CTransitionMultiply : public CTransition {
  void Draw(const TransitionFrame& frame) override;
};

/// Shimmering blocks grow over the old picture and shrink over the new one.
class CTransitionMosaic : public CTransition {
  void Draw(const TransitionFrame& frame) override;
};

}  // namespace hextale
