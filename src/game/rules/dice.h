// Each of the random functions takes exactly one number from the shared generator.
#pragma once

#include "base/arithmetic.h"
#include "base/random.h"

namespace hextale {

/// One of 0 .. count - 1.
inline int RandomBelow(int count) { return Remainder(Random(), count); }

/// One of low .. high - 1, or `low` when the two are equal.
inline int RandomBetween(int low, int high) { return low + RandomBelow(high - low); }

constexpr int PercentOf(int value, int percent) { return MulDiv(value, percent, 100); }

}  // namespace hextale
