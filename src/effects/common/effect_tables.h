// Every source file of effects ends with a table of them. A new table is declared here, and listed
// in effect_factory.cpp:
//
//   EffectTable GetDimEffects() {
//     static constexpr EffectEntry kEffects[] = {Entry<EffectDim>(200, "Dim")};
//     return kEffects;
//   }
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "media/layers/effect_layers.h"

namespace hextale {

// One row of a table: what a lookup compares, and how to build the effect once it is found. Tables
// are handed out as spans, which own nothing, so the array of entries has to outlive the function
// that returns it; hence the `static` in the example above.
struct EffectEntry {
  int number;
  // A view, so it needs text that lives as long as the entry, such as a string literal.
  std::string_view name;
  EffectFactory create;
};

using EffectTable = std::span<const EffectEntry>;

// Ties a number and a name to a class without creating anything. The class must have a constructor
// that takes the layers, the number and the traits, and a kTraits of its own or from a base.
template <class EffectClass>
constexpr EffectEntry Entry(int number, std::string_view name) {
  // The lambda captures nothing, so the entry can be a compile-time constant. The number comes in
  // again as `n` when the effect is created.
  return {number, name, [](CEffectLayers& layers, int n) -> std::unique_ptr<CScreenEffect> {
            return std::make_unique<EffectClass>(layers, n, EffectClass::kTraits);
          }};
}

// fades/
EffectTable GetFadeEffects();
EffectTable GetScreenWipeEffects();
EffectTable GetStretchBlurEffects();
EffectTable GetMaskSweepEffects();

// color/
EffectTable GetLayerColorEffects();
EffectTable GetScreenColorEffects();
EffectTable GetAlphaProfileEffects();
EffectTable GetFlickerEffects();
EffectTable GetGlowBorderEffects();
EffectTable GetGradientEffects();
EffectTable GetOverlapTintEffects();
EffectTable GetBlotchEffects();

// animation/
EffectTable GetCellAnimationEffects();
EffectTable GetMoveEffects();
EffectTable GetFileAnimationEffects();
EffectTable GetStillEffects();
EffectTable GetColorEllipseEffects();
EffectTable GetNoiseEffects();
EffectTable GetInterferenceEffects();

// geometry/
EffectTable GetGlassEffects();
EffectTable GetRectZoomEffects();
EffectTable GetRotateZoomEffects();
EffectTable GetZoomBlurEffects();
EffectTable GetSwirlEffects();
EffectTable GetTileZoomEffects();
EffectTable GetShakeEffects();
EffectTable GetScrollEffects();
EffectTable GetPerspectiveEffects();
EffectTable GetCutEffects();

// waves/
EffectTable GetScreenWaveEffects();
EffectTable GetLayerWaveEffects();
EffectTable GetRippleEffects();
EffectTable GetWaterSurfaceEffects();
EffectTable GetWindingBandEffects();

// particles/
EffectTable GetFallingSpriteEffects();
EffectTable GetRainEffects();
EffectTable GetWanderingSpriteEffects();
EffectTable GetFloatingSpriteEffects();
EffectTable GetOrbitEffects();
EffectTable GetOrbEffects();
EffectTable GetFilmScratchEffects();
EffectTable GetSpriteParticleEffects();
EffectTable GetGlowParticleEffects();
EffectTable GetLightShaftEffects();
EffectTable GetSparkleEffects();
EffectTable GetLightStreakEffects();
EffectTable GetDriftingTileEffects();

// transitions/
EffectTable GetTransitionEffects();

}  // namespace hextale
