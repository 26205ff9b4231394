/*
 * Checks effects that recolor, blend or hide pictures against formulas and plain drawing calls.
 * Where a channel formula is used, it repeats the integer rounding that is expected, so a
 * difference of one step in a channel fails. Random effects are replayed: the test seeds the
 * generator, works out the sequence itself, seeds again and lets the effect draw the same numbers.
 * Most pictures lie on the transparent default layer.
 */
#include "base/random.h"
#include "effects/effect_test.h"

namespace hextale {
namespace {

class ColorTest : public EffectTest {
 protected:
  static constexpr Point kPosition{30, 40};

  /// Whether the screen is what `draw` makes of the backdrop.
  testing::AssertionResult ScreenIsAsAfter(const std::function<void()>& draw) {
    // Saves what the effect drew before the backdrop and the expected drawing go over it.
    const Image drawn = CopyScreen();
    layers.GetLayerPicture(0).PutWhole({}, false);
    draw();
    return ScreenEquals(drawn);
  }

  // The order of these three matters: members are initialized from top to bottom, and each of the
  // later two is made from the one before.
  const Image image = RandomImage({90, 70}, 2, true);
  const CPicture picture = ToPicture(image);
  const Rect whole = picture.GetRect();
};

TEST_F(ColorTest, TranslucentNeedsAShownLayerAndHeedsItsOpacity) {
  // Starting succeeds on an empty layer, but the record stays inactive because there is no
  // picture.
  ASSERT_TRUE(Start(kEffectTranslucent));
  EXPECT_FALSE(Record().active);

  Show(image, kPosition);
  DrawAt(5, kEffectTranslucent, {20, 30});
  // The length of 20 is not kept: the effect has a single frame, and is still drawn at frame 5.
  EXPECT_EQ(Record().frameCount, 1);
  EXPECT_TRUE(ScreenIsAsAfter([&] { picture.PutTranslucent(kPosition, whole, 30); }));

  // Clears the first picture away, so that the screen holds just the one on layer 14. There the
  // same masked picture is drawn opaque, by default at 50 percent.
  layers.ResetLayer(kLayer);
  Show(image, kPosition, 14);
  DrawAt(0, kEffectTranslucent, {}, 14);
  EXPECT_TRUE(ScreenIsAsAfter([&] { picture.PutOpaqueTranslucent(kPosition, whole, 50); }));
}

TEST_F(ColorTest, OffsetAndContrastChangeEveryChannel) {
  // At half time the offsets are 50, -1 and -300. The -1 has to round to 0, which leaves green
  // unchanged, and blue is clamped to 0 everywhere.
  DrawAt(10, kEffectColorOffset, {20, 100, -2, -600});
  EXPECT_TRUE(ScreenIs([](Point, Pixel below) {
    const Rgb c = ToRgb(below);
    return ToPixel({std::min(c.r + 50, 255), c.g, 0});
  }));

  // 50 percent turns everything to gray 128, and 500 is held at -254. Even 0 percent is not quite
  // the original, as the factor is 254 and not 256: a channel of 255 gives (127 * 254 >> 8) + 128
  // = 254.
  for (const auto& [percent, factor] : {std::pair{0, 254}, {50, 0}, {80, -151}, {500, -254}}) {
    DrawAt(20, kEffectContrast, {20, 0, 0, percent});
    const auto formula = [f = factor](int a, int) { return ((a - 128) * f >> 8) + 128; };
    EXPECT_TRUE(ScreenIs([&](Point, Pixel below) { return PerChannel(below, 0, formula); }))
        << percent;
  }
}

TEST_F(ColorTest, EmbossMixesInTheDifferenceToTheRightNeighbour) {
  DrawAt(15, kEffectEmboss);
  EXPECT_TRUE(ScreenIs([&](Point at, Pixel) {
    // The last column has no right neighbour and repeats column 798. In the bottom row these two
    // pixels stay as they were.
    const int x = std::min(at.x, 798);
    const Pixel own = backdrop.At(x, at.y);
    if (x == 798 && at.y == 599) return own;
    // Half the difference around 128 keeps within a byte: -255 >> 1 is -128 and gives 0, while 255
    // >> 1 is 127 and gives 255.
    const auto relief = [](int p, int q) { return ((p - q) >> 1) + 128; };
    // 192 of 256 is 15 / 20, the part of the default length that has passed.
    return MixEachTerm(PerChannel(own, backdrop.At(x + 1, at.y), relief), own, 192);
  }));
}

TEST_F(ColorTest, CrossFadeNeedsAMatchingMaskedPictureOnAnotherLayer) {
  Show(image, kPosition);
  const EffectLayerRecord before = Record();
  EXPECT_FALSE(Start(kEffectCrossFade, {20}));
  // A refused start must leave the record as it was.
  EXPECT_EQ(Record(), before);

  for (const Image& unfit : {RandomImage({90, 71}, 3, true), RandomImage({90, 70}, 3)}) {
    // At x = 900 the other picture is off the 800 pixels of the screen, so it can show only
    // through the cross-fade.
    Show(unfit, {900, 0}, 7);
    DrawAt(5, kEffectCrossFade, {20, 7});
    EXPECT_TRUE(ScreenEquals(backdrop));
  }

  Show(RandomImage({90, 70}, 3, true), {900, 0}, 7);
  const CPicture& other = layers.GetLayerPicture(7);
  DrawAt(5, kEffectCrossFade, {20, 7, 80});
  // The two shares add up to the 80 that was asked for: a quarter of it, 20, has passed to the
  // other picture.
  EXPECT_TRUE(ScreenIsAsAfter([&] { picture.PutCrossFade(kPosition, whole, 60, 20, other, {}); }));
  // The end keeps the number of the other layer, and so its picture.
  Run(17);
  EXPECT_TRUE(ScreenIsAsAfter([&] { picture.PutCrossFade(kPosition, whole, 0, 80, other, {}); }));
}

TEST_F(ColorTest, CrossFadeAsksForARedrawOnlyWhenOnePictureIsGone) {
  for (const int shareMode : {0, 5}) {
    Start(kEffectCrossFade, {20, 7, 100, 100, shareMode, 40});
    BeginUpdateFrame();
    BeginUpdateFrame();
    layers.AdvanceLayers(20);
    EXPECT_EQ(IsFullRedraw(), shareMode == 0);
  }
}

TEST_F(ColorTest, AlphaProfileGoesByTheScreenRowAndRestartsOnResume) {
  Image keyed = RandomImage({90, 200}, 2);
  // Puts the color of the first pixel inside the picture as well, to make sure that it is left out
  // there too.
  keyed.At(5, 100) = keyed.At(0, 0);
  Show(keyed, {-3, 50});
  DrawAt(4, kEffectAlphaProfile, {20, 1, 0, 100, 100, 20, 20, 20, 100, 100, 180, 700});
  EXPECT_TRUE(ScreenIs(
      [&](Point at, Pixel below) {
        // The profile goes by screen rows, and the picture starts at row 50. Row 75 has 75
        // percent, a weight of 75 * 256 / 100 = 192; from row 180 on it stays at 20.
        const int y = at.y + 50;
        const int percent = y < 100 ? y : std::max(200 - y, 20);
        const Pixel pixel = keyed.At(at.x, at.y);
        return pixel == keyed.At(0, 0) ? below : MixEachTerm(pixel, below, percent * 256 / 100);
      },
      {-3, 50, 90, 200}));

  EffectLayerRecord restarted = Record();
  restarted.frame = 0;
  layers.ResumeEffects();
  EXPECT_EQ(Record(), restarted);
}

TEST_F(ColorTest, BlinkAlternatesUntilItsEndAndTintIsEased) {
  Show(image, kPosition);
  for (const int frame : {0, 1, 2, 3}) {
    // Frame 3 would be a colored one by turns, but the length of 3 is over, so the plain picture
    // stays.
    DrawAt(frame, kEffectColorBlink, {3, 1, 2, 3, 0, 0});
    EXPECT_TRUE(ScreenIsAsAfter([&] {
      frame == 1 ? picture.PutSilhouette(kPosition, whole, {1, 2, 3})
                 : picture.PutMasked(kPosition, whole);
    })) << frame;
  }
  for (const int transparent : {0, 1}) {
    DrawAt(5, kEffectLayerTint, {10, 100, -50, 20, 0, 10, 20, transparent});
    EXPECT_TRUE(ScreenIsAsAfter([&] {
      // Halfway between the second color and the first: red is 0 + 50, and green is 10 - 30, where
      // the step is rounded to -29 and gives -19.
      picture.PutAddColor(kPosition, whole, transparent, {50, -19, 20});
    }));
  }
}

TEST_F(ColorTest, FlickerTakesItsPhasesFromTheGenerator) {
  SeedRandom(5);
  std::string expected;
  while (expected.size() < 60) {
    // The calls of Random have to come in the effect's own order: the choice, the length, then the
    // count of quick flashes. Six shown to four hidden frames make the chance 6 in 10. A shown
    // phase lasts 6 + (0 to 5) - 3 + 1, so 4 to 9 frames, and a hidden one 3 to 6.
    const bool shown = Random() % 10 < 6;
    const int frames = shown ? 6 : 4;
    expected.append(frames + Random() % frames - frames / 2 + 1, shown ? '*' : '.');
    // Counts down to 0 inclusive, so there are 5 to 12 quick frames, in turns of two lit and one
    // dark.
    for (int left = 4 + Random() % 8; left >= 0; --left) expected += left % 3 < 2 ? '*' : '.';
  }

  Image dot = Image::Filled({2, 1}, 0);
  dot.At(1, 0) = 0x123456;
  Show(dot);
  SeedRandom(5);
  Start(kEffectFlicker, {0, 8, 6, 4, 2, 1});
  std::string lit;
  while (lit.size() < expected.size()) {
    Run(1);
    lit += ScreenPixel({1, 0}) == 0x123456 ? '*' : '.';
  }
  EXPECT_EQ(lit, expected);

  // After a jump this long, the next draw has to find the frame count back at 0.
  layers.AdvanceLayers(10001);
  Draw();
  EXPECT_EQ(Record().frame, 0);
}

TEST_F(ColorTest, FlickerWithoutShownOrHiddenFramesHidesForOneCountAtATime) {
  constexpr int kPhase = 45 - EffectLayerRecord::kFirstParamInt;
  Show(image, kPosition);
  // With both lengths at 0, the remainders used in the test above would divide by 0. What is
  // expected instead is phase 2, hidden, for a single count, and never phase 1.
  Start(kEffectFlicker, {0, 3, 0, 0});
  int hiddenPhases = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Run(1);
    const auto phase = Record().params[kPhase];
    const auto countdown = Record().params[kPhase + 1];
    ASSERT_NE(phase, 1) << frame;
    if (phase != 2) continue;
    EXPECT_LE(countdown, 1) << frame;
    hiddenPhases += countdown == 1;
    EXPECT_TRUE(ScreenEquals(backdrop)) << frame;
  }
  // Makes sure that the checks in the loop were reached often enough to mean something.
  EXPECT_GE(hiddenPhases, 8);
}

}  // namespace
}  // namespace hextale
