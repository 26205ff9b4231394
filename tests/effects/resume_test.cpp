// What becomes of each effect when a game that was saved in its middle is loaded in another run of
// the program, whose effect objects have never seen it.
#include <set>

#include "base/random.h"
#include "effects/effect_test.h"
#include "media/graphics/screen_filters.h"

namespace hextale {
namespace {

/// These begin again, with the parameters that they had.
const std::set<int> kRestarting = {
    kEffectRain,          kEffectSnow,         kEffectLightShafts,  kEffectReflection,
    kEffectGlowBorder,    kEffectNoise,        kEffectSparkles,     kEffectOrbs,
    kEffectDriftingTiles, kEffectSecondSnow,   kEffectRipple,       kEffectSpriteParticles,
    kEffectGlowParticles, kEffectShowInterval, kEffectAlphaProfile, kEffectShatter,
    kEffectSliceSlide,    kEffectRainbow,      kEffectTileZoom,     kEffectBoundedWanderingSprites};
/// These keep their frame, but what moves in them is not saved. All others go on as if unbroken.
const std::set<int> kMovingUnsaved = {kEffectPetals,       kEffectPerspectivePlane,
                                      kEffectWindingBand,  kEffectLightStreaks,
                                      kEffectWaterSurface, kEffectBlotches};

class EffectResume : public GraphicsTest, public testing::WithParamInterface<int> {
 protected:
  /// Draws two frames, from the same random numbers every time, and gives the second.
  static Image PlayOn(CEffectLayers& layers) {
    SeedRandom(5);
    FilterScreenFill({});
    for (int i = 0; i < 2; ++i) {
      DrawLayerFrame(layers);
      EndLayerFrame(layers);
    }
    return CopyScreen();
  }

  /// New layers with the same pictures, which are given the records of `saved`.
  std::unique_ptr<CEffectLayers> LoadFrom(const CEffectLayers& saved) {
    SeedRandom(9);
    auto loaded = SetStage(showcase, folder);
    for (int layer = 0; layer < kLayerCount; ++layer) {
      loaded->SetLayerRecord(layer, saved.GetLayerRecord(layer));
    }
    loaded->ResumeEffects();
    return loaded;
  }

  const Showcase showcase = FindShowcase(GetParam());
};

TEST_P(EffectResume, GoesOnOrBeginsAgain) {
  const int number = showcase.number;
  const int layer = showcase.GetLayer();
  const auto unbroken = StartShowcase(showcase, folder);
  const EffectLayerRecord started = unbroken->GetLayerRecord(layer);
  PlayOn(*unbroken);
  const auto loaded = LoadFrom(*unbroken);
  const EffectLayerRecord& resumed = loaded->GetLayerRecord(layer);

  if (kRestarting.contains(number)) {
    constexpr int kLeadingParams = 16;  // Work data, which may be drawn anew, comes after them.
    EXPECT_EQ(resumed.effectNumber, number);
    EXPECT_EQ(resumed.frame, 0);
    EXPECT_EQ(resumed.frameCount, started.frameCount);
    for (int i = 0; i < kLeadingParams; ++i) EXPECT_EQ(resumed.params[i], started.params[i]) << i;
    return;
  }
  EXPECT_TRUE(resumed == unbroken->GetLayerRecord(layer));
  if (kMovingUnsaved.contains(number)) return;
  const Image expected = PlayOn(*unbroken);
  const uint32_t randomState = GetRandomState();
  PlayOn(*loaded);
  EXPECT_TRUE(ScreenEquals(expected));
  EXPECT_EQ(GetRandomState(), randomState);
  EXPECT_TRUE(resumed == unbroken->GetLayerRecord(layer));
}

INSTANTIATE_TEST_SUITE_P(All, EffectResume, testing::ValuesIn(GetShowcaseNumbers()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace hextale
