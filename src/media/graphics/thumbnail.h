// The small picture of the screen that is stored with a save. `reduction` is the setting
// `miniCGReduce`; below 1 it counts as 6.
#pragma once

#include <vector>

#include "base/color.h"
#include "base/geometry.h"

namespace hextale {

/// The screen's size divided by the reduction, the width rounded down to a multiple of 4.
Size GetThumbnailSize(int reduction);

/// The screen reduced to GetThumbnailSize, row after row.
std::vector<Pixel> MakeThumbnail(int reduction);

}  // namespace hextale
