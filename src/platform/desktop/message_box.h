#pragma once

#include <string_view>

#include "platform/platform.h"

namespace hextale {

/// Shows game text in a window of its own until the player answers: true for OK and Yes. SDL's own
/// box cannot show Japanese on X11. Main thread only.
bool RunMessageBox(std::string_view text, std::string_view title, BoxButtons buttons);

}  // namespace hextale
