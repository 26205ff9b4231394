#pragma once

#include "platform/clock.h"

namespace hextale {

enum class TimeZone { kUtc, kLocal };

/// The date and time that lie `ms` after the start of 1970.
LocalTime ToCalendar(int64_t ms, TimeZone zone);

}  // namespace hextale
