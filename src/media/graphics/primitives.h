// Shapes drawn on the screen and clipped to it. None reports an update rectangle.
#pragma once

#include "base/color.h"
#include "base/geometry.h"

namespace hextale {

void FillBox(const Rect& box, Rgb color);

/// The percentage, clamped to 0..100, is the colour's share.
void FillBoxTranslucent(const Rect& box, Rgb color, int percent);

/// Adds a signed offset to each channel, saturating.
void AddColorBox(const Rect& box, Rgb offset);

/// The same inside an ellipse, outline included. Both radii must be at least 1.
void AddColorEllipse(Point center, Size radii, Rgb offset);

}  // namespace hextale
