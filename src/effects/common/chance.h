// The ways in which effects draw from the generator. Any argument is safe.
#pragma once

#include <algorithm>

#include "base/arithmetic.h"
#include "base/random.h"

namespace hextale {

/// One draw, of 0 .. limit - 1; a limit below 1 gives 0.
inline int32_t RandomWithin(int32_t limit) { return Random() % std::max(limit, 1); }

/// One draw, between half and one and a half times `mean`.
inline int32_t RandomAround(int32_t mean) { return RandomWithin(mean) + mean / 2; }

/// One draw, which comes true `percent` times in a hundred.
inline bool RandomPercent(int32_t percent) { return Random() % 100 < percent; }

/// One draw, which negates `value` every other time.
inline int32_t RandomSign(int32_t value) { return RandomPercent(50) ? -value : value; }

/// Comes true `chance` times in ten thousand; makes its draw only when it could.
inline bool RandomRarely(int32_t chance) { return chance > 0 && Random() % 10000 < chance; }

}  // namespace hextale
