/*
 * Finds an effect's entry by its number in the tables that the effect sources supply, and builds
 * the effect from it. A lookup walks the tables in the order of the list, fetching them one by
 * one; creating an effect is a lookup followed by a call of the entry's own factory.
 */
#include "effects/common/effect_factory.h"

namespace hextale {
namespace {

constexpr EffectTable (*kTables[])() = {
    // fades/
    GetFadeEffects,
    GetScreenWipeEffects,
    GetStretchBlurEffects,
    GetMaskSweepEffects,

    // color/
    GetLayerColorEffects,
    GetScreenColorEffects,
    GetAlphaProfileEffects,
    GetFlickerEffects,
    GetGlowBorderEffects,
    GetGradientEffects,
    GetOverlapTintEffects,
    GetBlotchEffects,

    // animation/
    GetCellAnimationEffects,
    GetMoveEffects,
    GetFileAnimationEffects,
    GetStillEffects,
    GetColorEllipseEffects,
    GetNoiseEffects,
    GetInterferenceEffects,

    // geometry/
    GetGlassEffects,
    GetRectZoomEffects,
    GetRotateZoomEffects,
    GetZoomBlurEffects,
    GetSwirlEffects,
    GetTileZoomEffects,
    GetShakeEffects,
    GetScrollEffects,
    GetPerspectiveEffects,
    GetCutEffects,

    // waves/
    GetScreenWaveEffects,
    GetLayerWaveEffects,
    GetRippleEffects,
    GetWaterSurfaceEffects,
    GetWindingBandEffects,

    // particles/
    GetFallingSpriteEffects,
    GetRainEffects,
    GetWanderingSpriteEffects,
    GetFloatingSpriteEffects,
    GetOrbitEffects,
    GetOrbEffects,
    GetFilmScratchEffects,
    GetSpriteParticleEffects,
    GetGlowParticleEffects,
    GetLightShaftEffects,
    GetSparkleEffects,
    GetLightStreakEffects,
    GetDriftingTileEffects,

    // transitions/
    GetTransitionEffects,
};

}  // namespace

const EffectEntry* FindEffectEntry(int number) {
  for (const auto getTable : kTables) {
    for (const EffectEntry& entry : getTable()) {
      // The first match wins, so a number that occurs twice yields the entry of the earlier table.
      // The pointer aims into the array behind the span, not at the temporary span.
      if (entry.number == number) return &entry;
    }
  }
  return nullptr;
}

std::unique_ptr<CScreenEffect> CreateEffect(CEffectLayers& layers, int number) {
  const EffectEntry* entry = FindEffectEntry(number);
  // The number is handed on because one class may serve several numbers.
  return entry ? entry->create(layers, number) : nullptr;
}

}  // namespace hextale
