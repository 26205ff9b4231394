// What all widgets do with pictures.
#pragma once

#include <string_view>

#include "base/geometry.h"

namespace hextale {

class CPicture;

/// Loads a picture that settings name: `sys\NAME`. False when there is no such file.
bool LoadSysPicture(CPicture& picture, std::string_view name);

/// Gets an area ready to be drawn anew: has it presented and, when there is a screen-sized
/// `background`, copies it back from that.
void PrepareArea(const Rect& area, const CPicture* background);

/// A transparent draw: plain from an `alpha` of 100 on, none at 0 or below, translucent between.
void PutWithAlpha(const CPicture& picture, Point at, const Rect& source, int alpha);

}  // namespace hextale
