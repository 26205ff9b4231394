// For effects that run until they are replaced: they wind their counter back long before the end.
#pragma once

#include "media/layers/effect_layer_record.h"

namespace hextale {

inline constexpr int32_t kEndlessFrames = 999999;

/// To be called by every Calc.
inline void KeepEndless(EffectLayerRecord& record, int32_t firstFrame = 0) {
  constexpr int32_t kLastCountedFrame = 10000;
  if (record.frame > kLastCountedFrame) record.frame = firstFrame;
}

}  // namespace hextale
