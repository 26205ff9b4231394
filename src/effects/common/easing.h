// The curve along which effects move a value between two ends.
//
// A mode is 100 × exchanged + 15 × curve + shape:
//   exchanged  from 100 on, the two ends change places
//   curve      2 square, 4 square root, 5 slow at both ends; any other is linear
//   shape      1 wait for the period, then rise     2 rise over the period, then hold
//              3 rise over the period, then fall    4 rise, hold, fall over the last period
//              5 up and down, a period each         6 down and up, a period each
//              7 rising sawtooth                    8 falling sawtooth
//              any other rises over all the frames
#pragma once

#include <cstdint>

#include "base/color.h"
#include "media/layers/effect_layer_record.h"

namespace hextale {

/// The effects' waves and curves are laid out for these; a more exact pi would shift them.
inline constexpr double kShortPi = 3.14159;
inline constexpr double kShortTurn = 6.28318;

using EaseMode = int32_t;

/// The value at `frame` of `total`, rounded by adding a half. Any arguments are safe.
int32_t EaseValue(int32_t frame, int32_t total, int32_t from, int32_t to, int32_t period,
                  EaseMode mode);

/// Two parameters that stand together in most effects. Where they do not, or the period has another
/// default than 0, keep two ints and pass `{p.mode, p.period}`.
struct Easing {
  EaseMode mode = 0;
  int32_t period = 0;
};

/// The value at the layer's current frame.
inline int32_t Ease(const EffectLayerRecord& record, int32_t from, int32_t to, Easing easing = {}) {
  return EaseValue(record.frame, record.frameCount, from, to, easing.period, easing.mode);
}

/// Eases between two percentages in steps of a 256th, and gives 256ths. It does not clamp.
inline int32_t EaseWeight(const EffectLayerRecord& record, int32_t fromPercent, int32_t toPercent,
                          Easing easing = {}) {
  return Ease(record, fromPercent * 256, toPercent * 256, easing) / 100;
}

/// The value at the layer's current frame on a straight line, cut off towards `from`.
int32_t Interpolate(const EffectLayerRecord& record, int32_t from, int32_t to);

/// Eases each channel by itself.
Rgb EaseColor(const EffectLayerRecord& record, Rgb from, Rgb to, Easing easing = {});

}  // namespace hextale
