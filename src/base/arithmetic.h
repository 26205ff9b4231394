// Arithmetic that is safe on any values from a file, a script or a save.
#pragma once

#include <cstdint>

namespace hextale {

/// Whether `index` is one of 0 .. count - 1.
constexpr bool InRange(int64_t index, int64_t count) { return index >= 0 && index < count; }

constexpr int32_t Saturate(int64_t value) {
  return value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : int32_t(value);
}

/// The absolute value; that of INT32_MIN saturates.
constexpr int32_t Magnitude(int32_t value) { return value < 0 ? Saturate(-int64_t{value}) : value; }

/// Truncates toward zero and saturates; not-a-number gives 0.
constexpr int32_t ToInt(double value) {
  if (value >= INT32_MAX) return INT32_MAX;
  if (value <= INT32_MIN) return INT32_MIN;
  return value == value ? static_cast<int32_t>(value) : 0;
}

/// The game's rounding: a half is added before truncating, below zero too.
constexpr int32_t RoundToInt(double value) { return ToInt(value + 0.5); }

/// a / b, where a divisor of 0 counts as 1 and INT32_MIN / -1 wraps.
constexpr int32_t Divide(int32_t a, int32_t b) { return b == 0 ? a : int32_t(int64_t{a} / b); }

/// a % b with the sign of a, where a divisor of 0 counts as 1.
constexpr int32_t Remainder(int32_t a, int32_t b) { return b == 0 ? 0 : int32_t(int64_t{a} % b); }

/// a brought into 0 .. period - 1; 0 without a positive period.
constexpr int32_t Wrap(int64_t a, int32_t period) {
  return period <= 0 ? 0 : int32_t((a % period + period) % period);
}

/// a * b / c, truncated, with a 64-bit product; a divisor of 0 counts as 1.
constexpr int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  return Saturate(int64_t{a} * b / (c == 0 ? 1 : c));
}

}  // namespace hextale
