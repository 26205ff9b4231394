#pragma once

#include <memory>

#include "media/layers/screen_effect.h"

namespace hextale {

/// Makes kEffectNormal, kEffectHidden or kEffectFreeze; null for any other number.
std::unique_ptr<CScreenEffect> CreateBasicDisplay(CEffectLayers& layers, int number);

}  // namespace hextale
