#pragma once

#include <algorithm>

#include "base/geometry.h"

namespace hextale {

class CPicture;

/// The most pixels whose bytes still add up within 16 bits.
inline constexpr int kMaxBlurArea = 256;

/// Which of the picture's columns, or rows, are averaged into each of the screen's `extent`.
struct BlurAxis {
  int extent;
  int window = 1;  ///< How many.
  int first = 0;   ///< Where the first window starts.
  /// How far the windows move over the screen; at most `extent`. By default the last window ends
  /// at the screen's edge, so the view is slightly enlarged.
  int travel = extent - window + 1;
  int lag = 0;  ///< How many positions later they begin to move.

  int WindowStart(int position) const {
    return first + std::max(position - lag, 0) * travel / extent;
  }
};

/// Fills the screen with averages over windows of 2 to kMaxBlurArea pixels. They must lie in the
/// screen-sized area at `origin`, and that inside the picture's colours. The cost is the same for
/// any window.
void PutBoxBlurred(const CPicture& picture, Point origin, BlurAxis across, BlurAxis down);

}  // namespace hextale
