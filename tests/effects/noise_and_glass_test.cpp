/*
 * Checks screen-wide effects and effects on a shown picture, mostly pixel by pixel, against
 * formulas written out in the tests. Where an effect is random, the test first peeks at the
 * numbers the generator will give, then runs the effect and works out the expected screen from
 * those same numbers. The peek must therefore come directly before the step that uses the numbers,
 * since a draw in between would shift them. The other tests compare with the backdrop or with a
 * picture's own pixels.
 */
#include "base/random.h"
#include "effects/effect_test.h"

namespace hextale {
namespace {

class NoiseAndGlass : public EffectTest {
 protected:
  /// What the generator is about to give.
  static std::vector<int> PeekDraws(int count) {
    const uint32_t state = GetRandomState();
    std::vector<int> draws(count);
    for (int& draw : draws) draw = Random();
    // Putting the state back makes the effect draw these same numbers again.
    SeedRandom(state);
    return draws;
  }
};

TEST_F(NoiseAndGlass, StaticRenewsHalfOfItsGrainsInEachFrame) {
  constexpr int kWords = 30000;
  const Rect area{8, 4, 32, 6};
  const auto draws = PeekDraws(2 * kWords + 24);
  const auto drawn = [&](int i) { return uint32_t(draws[2 * i] << 16 | draws[2 * i + 1]); };
  ASSERT_TRUE(Start(kEffectNoise, {0, 0, 100, 100, 0, 0, 13, 5, 39, 7}));
  for (const int frame : {0, 1}) {
    Run(1);
    EXPECT_TRUE(ScreenIs(
        [&](Point at, Pixel) {
          // One word covers 8 x 2 pixels, and each of its bytes is a grey grain of 2 x 2. For the
          // pixel (10, 3), i is 1 * 4 + 1 = 5 and the grain is the byte at bit 8 of the doubled
          // word.
          const int i = at.y / 2 * 4 + at.x / 8;
          uint32_t word = drawn(i);
          // Frame 0 renews the odd words with the first six words after the fill. Frame 1 renews
          // the even ones with the next six, while the odd ones keep their change. That is why 24
          // further draws are peeked.
          if (i % 2 == 1) word ^= drawn(kWords + i / 2);
          if (i % 2 == 0 && frame == 1) word ^= drawn(kWords + 6 + i / 2);
          return (word << 1 >> (at.x % 8 / 2 * 8) & 255) * 0x010101;
        },
        area))
        << frame;
  }
}

TEST_F(NoiseAndGlass, FadingStaticStartsAtItsEndOpacityUnlessTold) {
  const auto drawAtFive = [&](const std::vector<int32_t>& arguments) {
    // The same seed gives each case the same grains, so `grains` can serve as the opaque
    // reference.
    SeedRandom(5);
    DrawAt(5, kEffectNoise, arguments);
    return CopyScreen();
  };
  const Image grains = drawAtFive({20});
  const struct {
    std::vector<int32_t> arguments;
    // Weights are out of 256. An end opacity of 50 alone gives 128 throughout, whereas going from
    // 0 to 100 has reached a quarter, 64, at frame 5 of 20.
    int weight;
  } cases[] = {{{20, 1, 50}, 128}, {{20, 1, 100, 0}, 64}, {{20, 1, 0}, 0}};
  for (const auto& c : cases) {
    drawAtFive(c.arguments);
    for (const Point at : {Point{0, 0}, Point{403, 301}, Point{799, 599}}) {
      EXPECT_EQ(ScreenPixel(at) & 0xFFFFFF,
                MixEachTerm(grains.At(at.x, at.y), backdrop.At(at.x, at.y), c.weight));
    }
  }
}

TEST_F(NoiseAndGlass, RandomMosaicFillsOnlyWholeBlocks) {
  const auto draws = PeekDraws(101);
  DrawAt(0, kEffectRandomMosaic, {20, 300, 7, 50, 50, 60, 60});
  EXPECT_TRUE(ScreenIs(
      [&](Point at, Pixel) {
        // Each block takes the colour of one pixel inside it, and the 101 numbers are used in
        // rotation. The pixel (310, 15) is in row 2, column 1, so it uses draw 5. If r is 1000,
        // the source is (300 + 232, 14 + 3).
        const int r = draws[(at.y / 7 * 2 + at.x / 300) % 101] % 16384;
        return backdrop.At(at.x / 300 * 300 + r % 256, at.y / 7 * 7 + r / 256 % 7);
      },
      {0, 0, 600, 595}));
}

TEST_F(NoiseAndGlass, GlassShiftsTheScreenUnderItsMask) {
  const Image pane = RandomImage({120, 50}, 2, true);
  Show(pane, {700, -10});
  DrawAt(10, kEffectGlass, {20, 30, 5, 10});
  EXPECT_TRUE(ScreenIs(
      [&](Point at, Pixel below) {
        // The mask's rows are 120 wide although only 80 columns are compared. The last of those
        // reads backdrop column 799, the edge of the screen.
        return pane.mask[at.y * 120 + at.x] ? backdrop.At(720 + at.x, at.y - 10) : below;
      },
      {700, -10, 80, 50}));
}

TEST_F(NoiseAndGlass, SoftFocusAveragesItsWindow) {
  const Image image = RandomImage({830, 610}, 2);
  Show(image, {-20, -4});
  // The layer is narrower than its picture, whose own rows must still be followed.
  for (const auto type : {LayerRectType::kDest, LayerRectType::kDestFrom, LayerRectType::kDestTo}) {
    layers.SetLayerRect(kLayer, type, {-20, -4, 825, 610});
  }
  const struct {
    std::vector<int32_t> arguments;
    Size window;
  } cases[] = {{{20}, {8, 8}},
               {{20, 20, 20}, {20, 12}},
               {{20, 4, 2, 100, 0}, {2, 1}},
               {{20, 999, 9}, {256, 1}}};
  for (const auto& [arguments, window] : cases) {
    DrawAt(10, kEffectBoxBlur, arguments);
    for (int i = 0; i < kScreenPixels; i += 997) {
      const Point at{799 - i % 800, 599 - i / 800};
      // The window slides from one end of the visible picture to the other instead of being cut
      // off at the edge. With a width of 8, the pixel at x = 799 averages columns 812 to 819.
      const Point first{20 + at.x * (801 - window.w) / 800, 4 + at.y * (601 - window.h) / 600};
      const int area = window.w * window.h;
      Pixel expected = 0;
      for (const int shift : {0, 8, 16}) {
        int sum = 0;
        for (int k = 0; k < area; ++k) {
          sum += image.At(first.x + k % window.w, first.y + k / window.w) >> shift & 255;
        }
        // The division is a multiplication by a 16-bit reciprocal, so results are even and may
        // fall short. For an area of 2 the reciprocal is capped at 32767, and a sum of 400 gives
        // 198, not 200.
        expected |= 2 * (sum / 2 * std::min(65536 / area, 32767) / 65536) << shift;
      }
      ASSERT_EQ(ScreenPixel(at), expected) << at << window;
    }
  }
  DrawAt(0, kEffectBoxBlur, {20, 8, 8, 0});
  EXPECT_TRUE(ScreenIs([&](Point at, Pixel) { return image.At(at.x + 20, at.y + 4); }));
  // At x = 1 the picture leaves the first screen column uncovered, and the effect is expected to
  // draw nothing.
  Show(image, {1, 0});
  DrawAt(0, kEffectBoxBlur);
  EXPECT_TRUE(ScreenEquals(backdrop));
}

TEST_F(NoiseAndGlass, ShardsAtRestLeaveNoGaps) {
  Show(CodedImage(kScreenSize, 5), {30, 30});
  DrawAt(0, kEffectShatter);
  // The pattern ends one pixel short of the right and bottom edges.
  int gaps = 0;
  for (int y = 0; y < kScreenHeight - 1; ++y) {
    for (int x = 0; x < kScreenWidth - 1; ++x) gaps += ScreenPixel({x, y}) != CodedPixel(5, {x, y});
  }
  EXPECT_EQ(gaps, 0);
}

TEST_F(NoiseAndGlass, ShardsCreepThenFlyAndFall) {
  Show(CodedImage(kScreenSize, 5));
  // The blow lands on the middle of one shard, which therefore flies right at half the base speed.
  const Point middle{415, 387};
  const struct {
    int frame;
    Point shift;
  } cases[] = {{10, {6, 0}}, {16, {96, 36}}};
  // In the 6 frames between the two cases the shard moves 90 pixels further right, 15 a frame, and
  // falls by 36.
  for (const auto& c : cases) {
    DrawAt(c.frame, kEffectShatter, {40, 50, 200, middle.x, middle.y, 10});
    EXPECT_EQ(ScreenPixel(middle + c.shift), CodedPixel(5, middle)) << c.frame;
  }
}

TEST_F(NoiseAndGlass, InterferenceJittersRowsAndFades) {
  const Image image = RandomImage({90, 40}, 2, true);
  Show(image, {100, 0});
  const auto draws = PeekDraws(2 * image.size.h);
  DrawAt(10, kEffectInterference, {20, 0, 0, 0, 0, 0, 0, 0, 400, 100, 50});

  Image expected = backdrop;
  auto draw = draws.begin();
  for (int y = 0; y < image.size.h; ++y) {
    int shift = (*draw++ % 400 + 50) / 100;
    // A row that does not shift takes no second number, so the rows use one or two draws each. A
    // draw of 260 gives (260 + 50) / 100 = 3, and an odd draw after it means to the right.
    if (shift > 0) shift *= *draw++ % 2 == 1 ? 1 : -1;
    for (int x = 0; x < image.size.w; ++x) {
      const int h = image.mask[y * image.size.w + x] * 192 / 256;
      Pixel& pixel = expected.At(100 + shift + x, y);
      pixel = PerChannel(image.At(x, y), pixel,
                         [&](int a, int b) { return (a * h + b * (256 - h)) / 256; });
    }
  }
  EXPECT_TRUE(ScreenEquals(expected));
}

TEST_F(NoiseAndGlass, InterferenceBandsLiveInTheRecordAndZigzag) {
  Image image = CodedImage(kScreenSize, 5);
  image.mask.assign(kScreenPixels, 255);
  Show(image);
  auto draws = PeekDraws(4);
  ASSERT_TRUE(Start(kEffectInterference, {20, 1, 200, 3, 10, 20, 50, 4}));
  const int32_t* band = &Record().params[45 - EffectLayerRecord::kFirstParamInt];
  const int height = 8 + draws[1] % 4;
  // The top depends on the height, which must therefore be drawn before it.
  const int top = draws[2] % (600 - height);
  EXPECT_EQ(std::vector(band, band + 4),
            (std::vector{40 + draws[0] % 20, top, height, 20 + draws[3] % 60}));

  layers.CalcLayers();
  EXPECT_EQ(band[1], top + 4);
  // Drawing uses fresh numbers, one for every three rows, so they are peeked only after the band
  // has moved.
  draws = PeekDraws(4);
  layers.DrawLayers(LayerPass::kBelowText);
  for (int j = 0; j < height; ++j) {
    const int e = height / 2;
    // Rises to e in the middle and falls again; an odd height leaves a last row of 0. A height of
    // 9 gives 0 1 2 3 4 3 2 1 0.
    const int envelope = j < e ? j : j < 2 * e ? e - j % e : 0;
    // With a height of 8, a strength of 60 and band[3] = 50, row 3 gets 3 * 3 * 60 * 2 * 50 / 1200
    // = 45, and goes left because the side changes every three rows.
    const int size =
        (3 - 2 * (j % 3)) * envelope * (draws[j / 3] % 70 + 30) * 2 * band[3] / (300 * e);
    const int y = band[1] + j;
    EXPECT_EQ(ScreenPixel({400 + (j % 6 < 3 ? size : -size), y}), CodedPixel(5, {400, y})) << j;
  }
}

}  // namespace
}  // namespace hextale
