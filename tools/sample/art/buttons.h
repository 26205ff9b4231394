#pragma once

#include <string_view>

#include "sample/art/canvas.h"

namespace hextale {
class Sample;
}

namespace hextale::art {

/// In the order in which a sheet holds them.
enum class ButtonLook { kNormal, kCursorOn, kPushed, kDisabled };

/// A plate with a label, which is squeezed to fit. Signs like ◀ ▶ ▲ ▼ ✓ ✕ make icon buttons.
void DrawButton(Canvas& canvas, const Rect& area, std::string_view label,
                ButtonLook look = ButtonLook::kNormal, Color color = kRoyal);

/// The four looks side by side, each of that size. To be saved with its mask.
Canvas MakeButtonSheet(Size size, std::string_view label, Color color = kRoyal);

/// Gives the settings list `list` a whole button: writes its sheet as `sys\LIST_PREFIX` and sets
/// the keys PREFIXFilename, PREFIXPrintX/Y, PREFIXSizeX/Y and what else it needs to work.
void AddButton(Sample& sample, std::string_view list, std::string_view prefix, const Rect& area,
               std::string_view label, Color color = kRoyal);
/// The same with a sheet of one's own.
void AddButton(Sample& sample, std::string_view list, std::string_view prefix, const Rect& area,
               const Canvas& sheet);

}  // namespace hextale::art
