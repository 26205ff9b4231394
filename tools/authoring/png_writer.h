#pragma once

#include <span>
#include <string>

#include "base/color.h"
#include "base/geometry.h"

namespace hextale {

/// Writes rows of pixels as a PNG file at a path of this machine; false when that fails.
bool WritePng(const std::string& path, std::span<const Pixel> pixels, Size size);

}  // namespace hextale
