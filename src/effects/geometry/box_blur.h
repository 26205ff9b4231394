#pragma once

#include "base/geometry.h"

namespace hextale {

class CPicture;

/// The most pixels whose bytes still add up within 16 bits.
inline constexpr int kMaxBlurArea = 256;

/// Fills the screen with averages over `window`, which holds 2 to kMaxBlurArea pixels. They are
/// taken from the screen-sized area at `origin`, which must lie inside the picture's colours; no
/// window reaches beyond it, so the view is slightly enlarged. The cost is the same for any window.
void PutBoxBlurred(const CPicture& picture, Point origin, Size window);

}  // namespace hextale
