// Puts every effect through whatever a script or a save file can do to it. Most of the checking is
// the sanitizers'. Another --gtest_random_seed tries other values.
#include <algorithm>
#include <random>
#include <set>

#include "effects/effect_test.h"

namespace hextale {
namespace {

// The answers at the showcases' arguments. Every other effect answers no.
const std::set<int> kRedrawAtEnd = {
    kEffectTranslucent,      kEffectFadeLayer,   kEffectFadeFromColor, kEffectFadeToColor,
    kEffectPetals,           kEffectRain,        kEffectLightShafts,   kEffectFlash,
    kEffectScreenShake,      kEffectColorOffset, kEffectHeatHaze,      kEffectScreenWave,
    kEffectReflection,       kEffectGlowBorder,  kEffectIris,          kEffectNoise,
    kEffectContrast,         kEffectMelt,        kEffectEmboss,        kEffectShrinkToRect,
    kEffectZoomIntoRect,     kEffectTileScroll,  kEffectSparkles,      kEffectRandomMosaic,
    kEffectRowJitter,        kEffectGradient,    kEffectOrbs,          kEffectMove,
    kEffectDriftingTiles,    kEffectTransition,  kEffectStretchBlur,   kEffectShatter,
    kEffectPerspectivePlane, kEffectWindingBand, kEffectCenterBand,    kEffectLayerTint,
    kEffectLayerShake,       kEffectTileZoom};
// clang-format off
const std::set<int> kHavePicturePut = {
    kEffectFadeFromColor,   kEffectFadeToColor,     kEffectPetals,          kEffectRain,
    kEffectSnow,            kEffectLightShafts,     kEffectFlash,           kEffectScreenShake,
    kEffectColorOffset,     kEffectHeatHaze,        kEffectScreenWave,      kEffectReflection,
    kEffectGlowBorder,      kEffectIris,            kEffectNoise,           kEffectContrast,
    kEffectMelt,            kEffectEmboss,          kEffectTileScroll,      kEffectSparkles,
    kEffectRandomMosaic,    kEffectGradient,        kEffectOrbs,            kEffectMove,
    kEffectFilmScratches,   kEffectSecondSnow,      kEffectLetterbox,       kEffectGlowParticles,
    kEffectCapture,         kEffectZoomBlur,        kEffectOverlapTint,     kEffectWindingBand,
    kEffectLightStreaks,    kEffectColorEllipse,    kEffectFillOverPicture, kEffectUnseenRing,
    kEffectBoxWipe};
// clang-format on
/// Their answer depends on the arguments, and their own tests check it.
const std::set<int> kDecideRedraw = {kEffectCrossFade, kEffectRuleWipe, kEffectRuleFade};
// CheckAnswers skips only the answer that a set speaks of, so kEffectLayerShake is still held to
// kRedrawAtEnd.
const std::set<int> kDecidePicturePut = {kEffectShowInterval, kEffectLayerShake};

// They lie where arithmetic changes: around the sign, the size of a byte, the sides of the screen,
// and values whose double or square no longer fits into 32 bits.
constexpr int32_t kExtremes[] = {
    INT32_MIN, INT32_MIN + 1, -100000, -1000, -1,  0,    1,     2,       3,       15,
    16,        255,           256,     600,   800, 5000, 65536, 1 << 24, 1 << 30, INT32_MAX};
/// More than any effect takes.
constexpr int kArgumentCount = 40;

TEST(EffectCatalogue, HasEveryNumberThatScriptsMayUse) {
  // The numbers between them that no effect has.
  const std::set<int> gaps = {16, 21, 25, 30, 34, 35, 38, 41, 44, 45, 46, 47, 49, 53, 58};
  // Runs over every number below kEffectNumberCount, so the ones before the first effect and after
  // the last must find nothing as well.
  for (int number = 0; number < kEffectNumberCount; ++number) {
    const bool exists =
        number >= kEffectTranslucent && number <= kLastFactoryEffect && !gaps.contains(number);
    EXPECT_EQ(FindEffectEntry(number) != nullptr, exists) << number;
  }
}

TEST(EffectCatalogue, HasOneShowcaseForEachEffectUnderItsName) {
  std::vector<std::pair<int, std::string_view>> effects;
  std::vector<std::pair<int, std::string_view>> showcases;
  for (int number = 0; number < kEffectNumberCount; ++number) {
    if (const EffectEntry* entry = FindEffectEntry(number))
      effects.emplace_back(number, entry->name);
  }
  for (const Showcase& s : GetShowcases()) showcases.emplace_back(s.number, s.name);
  // The effects were collected by rising number, so a missing, doubled, renamed or misplaced
  // showcase makes the lists differ.
  EXPECT_EQ(effects, showcases);
}

// Starts the showcase of one effect and keeps the record it began with. The trials of arguments
// and of garbage go back to that record each time, so they do not build on one another.
class EffectSweep : public GraphicsTest, public testing::WithParamInterface<int> {
 protected:
  // False means that the effect refused the arguments. That is a fair answer here, and the callers
  // then skip Play.
  bool Start(EffectArguments arguments) {
    return layers->StartEffect(layer, showcase.number, arguments);
  }

  /// Draws before any Calc, goes through a later frame, and finishes.
  void Play(int laterFrame) {
    layers->DrawLayers(LayerPass::kBelowText);
    layers->AdvanceLayers(laterFrame);
    DrawLayerFrame(*layers);
    layers->SkipToEnd();
    layers->FinishEndedEffects();
    // The rows after the screen belong to its buffer, so no sanitizer guards them.
    ASSERT_TRUE(std::all_of(GetScreenRow(kScreenHeight), GetScreenRow(kScreenHeight + 2),
                            [](Pixel pixel) { return pixel == 0; }));
  }

  // Takes the remainder of the raw output, not a standard distribution: the standard fixes the
  // sequence of mt19937 but not that of the distributions, so a seed gives the same values with
  // every library.
  int32_t PickExtreme() { return kExtremes[random() % std::size(kExtremes)]; }

  /// Most values stay, so that the effect gets far enough to use the others.
  void Spoil(std::span<int32_t> values, int oneIn) {
    // oneIn is a divisor and must be at least 1; with 1 every value is replaced.
    for (int32_t& value : values) {
      if (random() % oneIn == 0) value = PickExtreme();
    }
  }

  void Spoil(Rect& rect, int oneIn) {
    for (int32_t* value : {&rect.x, &rect.y, &rect.w, &rect.h}) Spoil({value, 1}, oneIn);
  }

  // Tries 31 lists: an empty one, the showcase's own, five of one repeated value, and 24 spoiled
  // copies.
  void TryArguments() {
    // With the defaults filled in.
    const std::vector<int32_t> typical(started.params.begin(),
                                       started.params.begin() + kArgumentCount);
    std::vector<std::vector<int32_t>> trials = {{}, typical};
    for (const int32_t value : {INT32_MIN, -1, 0, 1, INT32_MAX}) {
      trials.emplace_back(kArgumentCount, value);
    }
    // The rate falls from one value in 3 for the first four copies to one in 8 for the last four.
    // Spoil is done with the new copy before the next emplace_back can move it.
    for (int i = 0; i < 24; ++i) Spoil(trials.emplace_back(typical), 3 + i / 4);
    for (const auto& arguments : trials) {
      SCOPED_TRACE(testing::PrintToString(arguments));
      // The trial before may have left the layer in any state.
      layers->SetLayerRecord(layer, started);
      if (Start(arguments)) Play(1 + static_cast<int>(random() % 20));
    }
  }

  // Goes round Start, so these records hold values that no effect has had the chance to refuse.
  // The first two rounds replace every parameter, the last two about one in ten.
  void TryGarbageRecords() {
    for (int i = 0; i < 20; ++i) {
      const int oneIn = 1 + i / 2;
      EffectLayerRecord record = started;
      record.frame = showcase.frames / 2;
      Spoil(record.params, oneIn);
      for (int32_t* value : {&record.frame, &record.frameCount, &record.opaque}) {
        Spoil({value, 1}, std::min(oneIn, 3));
      }
      Spoil(record.source, oneIn);
      Spoil(record.dest, oneIn);
      // Copied after the spoiling, so that destFrom and destTo hold the same bad rectangle as
      // dest.
      record.destFrom = record.destTo = record.dest;
      layers->SetLayerRecord(layer, record);
      // Resume may mend a record, but nothing obliges a caller to let it.
      if (i % 2 == 1) layers->ResumeEffects();
      Play(1);
    }
  }

  void TryPictures() {
    WritePicture(folder, "paletted", Image::Filled(kScreenSize, 0x123456),
                 {PictureEncoding::kPaletted});
    // Empty, paletted, a single pixel in the last corner, smaller than the screen, partly outside
    // it, and 809 by 605 placed so that it just covers it. make builds a new picture for each
    // layer.
    const struct {
      std::function<CPicture()> make;
      Point position;
    } trials[] = {
        {[] { return CPicture(); }},
        {[] { return CPicture("paletted", true); }},
        {[] {
           return RandomPicture({1, 1}, 2, true);
         },
         {799, 599}},
        {[] {
          return RandomPicture({3, 2}, 3);
        }},
        {[] {
           return RandomPicture({130, 70}, 4, true);
         },
         {-50, 560}},
        {[] {
           return CPicture(Size{kScreenWidth + 9, kScreenHeight + 5});
         },
         {-9, -5}},
    };
    // First only the effect's own layer has the odd picture, then the layers beside it too.
    for (const bool sidesToo : {false, true}) {
      // Without side pictures the second pass would only repeat the first.
      if (sidesToo && showcase.sidePictures.empty()) break;
      for (const auto& trial : trials) {
        ShowOnLayer(*layers, layer, trial.make(), trial.position);
        for (const SidePicture& side : showcase.sidePictures) {
          if (sidesToo) ShowOnLayer(*layers, side.layer, trial.make(), trial.position);
        }
        if (Start(showcase.arguments)) Play(showcase.frames / 2);
      }
    }
    layers->ResetLayers();
    if (Start(showcase.arguments)) Play(showcase.frames / 2);
  }

  // Asks a separate effect object about a copy of the record. A failed ASSERT leaves only this
  // method, and the trials after it still run.
  void CheckAnswers() {
    const auto effect = CreateEffect(*layers, showcase.number);
    effect->Configure();
    EffectLayerRecord record = started;
    ASSERT_TRUE(effect->Start(record, showcase.arguments, layer));
    EXPECT_EQ(record.effectNumber, showcase.number);
    if (!kDecidePicturePut.contains(showcase.number)) {
      EXPECT_EQ(effect->DrawsLayerPicture(record, layer),
                kHavePicturePut.contains(showcase.number));
    }
    // Finish is asked as at the very end, where frame has reached frameCount.
    record.frame = record.frameCount;
    if (!kDecideRedraw.contains(showcase.number)) {
      EXPECT_EQ(effect->Finish(record, layer), kRedrawAtEnd.contains(showcase.number));
    }
  }

  // Members are initialised in the order of declaration, and each of the next three reads those
  // above it, so the order must stay.
  const Showcase showcase = FindShowcase(GetParam());
  const int layer = showcase.GetLayer();
  const std::unique_ptr<CEffectLayers> layers = StartShowcase(showcase, folder);
  const EffectLayerRecord started = layers->GetLayerRecord(layer);
  // The number stays below kEffectNumberCount, so effects and seeds do not share a sequence. With
  // the flag at 0 each effect starts from its own number, and every run repeats the same values.
  std::mt19937 random{
      static_cast<uint32_t>(GetParam() + GTEST_FLAG_GET(random_seed) * kEffectNumberCount)};
};

TEST_P(EffectSweep, AnswersAsListedAndSurvivesAnything) {
  ASSERT_EQ(started.effectNumber, showcase.number);
  layers->SetLayerEnabled(Showcase::kBackdropLayer, false);
  CheckAnswers();
  TryArguments();
  TryGarbageRecords();
  // Has to stay last, because it replaces the showcase's pictures and resets the layers that the
  // other trials use.
  TryPictures();
}

INSTANTIATE_TEST_SUITE_P(All, EffectSweep, testing::ValuesIn(GetShowcaseNumbers()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace hextale
