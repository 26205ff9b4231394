/*
 * Turns a frame number into a value between two ends. EaseValue splits the mode into exchange,
 * curve and shape; Progress gives the fraction reached along the shape, Bend curves it, and the
 * result is scaled to the ends and rounded. Interpolate bypasses all that with integer arithmetic
 * on a straight line. Nothing is kept between calls, so a value depends on the arguments or the
 * record alone.
 */
#include "effects/common/easing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/arithmetic.h"

namespace hextale {
namespace {

constexpr EaseMode kExchangedModes = 100;
constexpr int kShapesPerCurve = 15;

enum class Shape {
  kDelay = 1,
  kRiseHold,
  kRiseFall,
  kRiseHoldFall,
  kTriangle,
  kInvertedTriangle,
  kRisingSaw,
  kFallingSaw,
};

enum class Curve { kSquare = 2, kRoot = 4, kCosine = 5 };

// A whole below 1 counts as 1, so a phase of no length cannot divide by zero.
double Ratio(int64_t part, int64_t whole) {
  return static_cast<double>(part) / static_cast<double>(std::max<int64_t>(whole, 1));
}

double Progress(Shape shape, int64_t frame, int64_t total, int64_t period) {
  const bool rising = frame < period;
  const int64_t slope = std::max<int64_t>(period, 1);
  // Distance from the middle of a double period. With a period of 10 it is 10 at frame 0, 0 at
  // frame 10 and 5 at frame 15, so the triangle gives 0, 1 and 0.5.
  const int64_t fromPeak = std::abs(frame % (2 * slope) - slope);
  switch (shape) {
    case Shape::kDelay:
      return rising ? 0 : Ratio(frame - period, total - period);
    case Shape::kRiseHold:
      return rising ? Ratio(frame, period) : 1;
    case Shape::kRiseFall:
      return rising ? Ratio(frame, period) : Ratio(total - frame, total - period);
    case Shape::kRiseHoldFall:
      if (rising) return Ratio(frame, period);
      return frame < total - period ? 1 : Ratio(total - frame, period);
    case Shape::kTriangle:
      return Ratio(slope - fromPeak, slope);
    case Shape::kInvertedTriangle:
      return Ratio(fromPeak, slope);
    case Shape::kRisingSaw:
      return Ratio(frame % slope, slope);
    case Shape::kFallingSaw:
      // Starts each period at 1 and never reaches 0: a period of 4 gives 1, 0.75, 0.5, 0.25.
      return Ratio(slope - frame % slope, slope);
  }
  return Ratio(frame, total);
}

double Bend(Curve curve, double progress) {
  switch (curve) {
    case Curve::kSquare:
      return progress * progress;
    case Curve::kRoot:
      return std::sqrt(progress);
    case Curve::kCosine:
      return (1 - std::cos(progress * kShortPi)) / 2;
  }
  return progress;
}

}  // namespace

int32_t EaseValue(int32_t frame, int32_t total, int32_t from, int32_t to, int32_t period,
                  EaseMode mode) {
  if (mode >= kExchangedModes) std::swap(from, to);
  // Mode 176 has its ends exchanged and leaves 76, which is 5 × 15 + 1: the cosine curve with the
  // delay shape.
  const auto shape = static_cast<Shape>(mode % kExchangedModes % kShapesPerCurve);
  const auto curve = static_cast<Curve>(mode % kExchangedModes / kShapesPerCurve);
  total = std::max(total, 1);
  const double progress = Progress(shape, std::clamp(frame, 0, total), total, std::max(period, 0));
  return RoundToInt((to - from) * Bend(curve, std::clamp(progress, 0.0, 1.0)) + from);
}

int32_t Interpolate(const EffectLayerRecord& record, int32_t from, int32_t to) {
  const int32_t total = std::max(record.frameCount, 1);
  // The clamp holds the value at `from` before the first frame and at `to` after the last.
  return from + MulDiv(to - from, std::clamp(record.frame, 0, total), total);
}

Rgb EaseColor(const EffectLayerRecord& record, Rgb from, Rgb to, Easing easing) {
  return {Ease(record, from.r, to.r, easing), Ease(record, from.g, to.g, easing),
          Ease(record, from.b, to.b, easing)};
}

}  // namespace hextale
