#pragma once

#include <algorithm>

#include "base/arithmetic.h"

namespace hextale {

/// How much of a collection the player has seen.
struct Completion {
  int seen = 0;
  int total = 0;

  /// Never 0 when anything is seen, and 100 only when everything is.
  constexpr int Percent() const {
    return seen == 0 ? 0 : std::clamp(MulDiv(seen, 100, total), 1, 100);
  }

  constexpr Completion& operator+=(Completion other) {
    seen += other.seen;
    total += other.total;
    return *this;
  }
};

}  // namespace hextale
