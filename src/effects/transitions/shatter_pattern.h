#pragma once

#include "effects/transitions/transition.h"

namespace hextale {

/// The old picture cracks, and its shards fly out from the centre.
class CTransitionShatter : public CTransition {
  void Draw(const TransitionFrame& frame) override;
};

}  // namespace hextale
