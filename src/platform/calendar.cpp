/*
 * Splits a millisecond count into calendar fields, shifting the C library's years since 1900 and
 * months from 0 to everyday numbers.
 */
#include "platform/calendar.h"

#include <ctime>

namespace hextale {

LocalTime ToCalendar(int64_t ms, TimeZone zone) {
  const std::time_t seconds = ms / 1000;
  std::tm t{};
  (zone == TimeZone::kUtc ? gmtime_r : localtime_r)(&seconds, &t);
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_wday,
          t.tm_hour,        t.tm_min,     t.tm_sec,  static_cast<int32_t>(ms % 1000)};
}

}  // namespace hextale
