// The sizes of the sample's digits, for laying out the screens that show numbers.
#pragma once

#include "base/geometry.h"

namespace hextale::sample_digits {

/// HP, experience and prices (parts row 46), and their slash (25).
inline constexpr Size kSmall{8, 12};
/// Levels (47), costs (49), the tally (26), and armaments and page numbers (50).
inline constexpr Size kMedium{10, 14};
/// Development levels (48), the turn (27) and its limit (28).
inline constexpr Size kLarge{14, 20};
/// The forces placed for a sortie (53).
inline constexpr Size kHuge{18, 26};

}  // namespace hextale::sample_digits
