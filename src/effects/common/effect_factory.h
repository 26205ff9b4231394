#pragma once

#include <memory>

#include "effects/common/effect_tables.h"

namespace hextale {

/// Null when no table has that number.
const EffectEntry* FindEffectEntry(int number);

/// The EffectFactory that gives the layers all effects.
std::unique_ptr<CScreenEffect> CreateEffect(CEffectLayers& layers, int number);

}  // namespace hextale
