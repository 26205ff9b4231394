// The widgets that the engine draws over every screen: where they are, so that screens can fit in.
#pragma once

#include "base/geometry.h"

namespace hextale {

class Sample;

inline constexpr Rect kMessageWindowArea{20, 436, 760, 152};
inline constexpr Rect kNamePlateArea{40, 398, 200, 40};
/// The bottom right corner of the message window.
inline constexpr Rect kMessageCursorArea{736, 548, 28, 28};
inline constexpr Rect kOptionButtonArea{704, 8, 88, 30};

/// The message window in three designs, its cursor, the mouse pointer and the menu button.
void WriteEngineWidgets(Sample& sample);

}  // namespace hextale
