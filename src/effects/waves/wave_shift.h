#pragma once

#include <algorithm>
#include <cmath>

#include "base/arithmetic.h"
#include "media/graphics/screen.h"

namespace hextale {

/// How far a wave moves a row: always less than the screen's width.
inline int GetWaveShift(int32_t amplitudeInHundredths, double angle) {
  const int shift = RoundToInt(amplitudeInHundredths * 0.01 * std::cos(angle));
  return std::clamp(shift, 1 - kScreenWidth, kScreenWidth - 2);
}

}  // namespace hextale
