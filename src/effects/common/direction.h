#pragma once

#include <cmath>

#include "effects/common/easing.h"

namespace hextale {

inline constexpr int kDegreesPerTurn = 360;

/// An offset that is not bound to whole pixels.
struct Vector {
  double x;
  double y;
};

/// Of length 1. The angle runs clockwise on the screen, from the right.
inline Vector GetDirection(int32_t degrees) {
  const double angle = degrees / double{kDegreesPerTurn} * kShortTurn;
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace hextale
