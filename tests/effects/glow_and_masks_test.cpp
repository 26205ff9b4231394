/*
 * Checks effects that add light or colour, tint through masks or change a mask, against models
 * that work out the result pixel by pixel. For the first group the model paints with Light or
 * gives a colour for each point, and the screen must match it. The blotch tests drive the effect
 * object directly and keep their own copy of the mask; they depend on restoring the generator, so
 * that effect and model make the same draws in the same order. A further test runs two layers on a
 * stage of its own to show which effects keep their moving parts in the shared object.
 */
#include <cmath>

#include "effects/seeded_effect_test.h"

namespace hextale {
namespace {

using GlowAndMaskTest = SeededEffectTest;

/// The left (0) or right (1) edge of the glow, before the corners are rounded.
int GetGlowEdge(int side, int t, int y) {
  constexpr double kSwell[] = {0.3, 0.22, 0.27, 0.19};
  constexpr double kSwellPhase[] = {2, 3, 5, 7};
  constexpr double kHeight[] = {15, 23, 17, 20};
  constexpr double kSpeed[] = {0.0345698, 0.002178934, 0.04425678, 0.001234786};
  constexpr double kPhase[] = {0, 4, 11, 15};
  constexpr double kPerRow[] = {0.05145735, 0.0362343, 0.053232, 0.03417};
  double sum = 0;
  // Two waves shape each edge: 0 and 1 the left, 2 and 3 the right. The height of a wave swells
  // over time between 0.5 and 2.5 times its kHeight.
  for (const int k : {2 * side, 2 * side + 1}) {
    sum += (std::cos(t * kSwell[k] + kSwellPhase[k]) + 1.5) * kHeight[k] *
           std::cos(t * kSpeed[k] * 3.14159 + kPhase[k] + y * kPerRow[k]);
  }
  // The cast cuts towards zero, so a negative sum is not rounded to the nearest: -3.2 becomes -2.
  // The edges rest 64 pixels inside the screen.
  return static_cast<int>(sum + 0.5) + (side == 0 ? 64 : 736);
}

TEST_F(GlowAndMaskTest, GlowBorderRampsUpFromTwoWavyEdges) {
  EXPECT_TRUE(FollowsModel(kEffectGlowBorder, {}, 9, [] {
    for (int y = 0; y < 600; ++y) {
      int left = GetGlowEdge(0, 9, y);
      int right = GetGlowEdge(1, 9, y);
      // In the top and bottom 100 rows the edges close in along a quarter of a sine. In row 0 each
      // has moved by 0.4 of the gap measured at row 100. The limits below keep the left edge from
      // passing the right one.
      if (const bool top = y < 100; top || y >= 500) {
        const int gap = GetGlowEdge(1, 9, top ? 100 : 499) - GetGlowEdge(0, 9, top ? 100 : 499);
        const int g = int(std::sin((top ? 100 - y : y - 500) * 0.0025 * 6.28318) * gap * 0.4);
        left = std::min(left + g, top ? 319 : gap / 2 - 1);
        right = std::max(right - g, top ? 321 : gap / 2 + 1);
      }
      for (int x = 0; x < 800; ++x) {
        // The light changes by 4 for every two columns, because both positions are halved before
        // subtracting. It reaches 64 pixels past the edge: with `left` at 64 it is 256 in column
        // 0, 4 in column 126 and 0 from column 128.
        const int g =
            4 * (std::max((left + 64) / 2 - x / 2, 0) + std::max(x / 2 - (right - 64) / 2, 0));
        if (g > 0) Light(x, y, {g, g, g});
      }
    }
  }));
}

TEST_F(GlowAndMaskTest, GradientIsAddedToItsBandAlone) {
  DrawAt(20, kEffectGradient, {20, 0, 0, 0, 0});
  EXPECT_TRUE(ScreenIs([](Point at, Pixel below) {
    // Green and blue gain the same amount, cut to a whole number: 127 in row 300 and 254 in the
    // last row.
    return PerChannel(below, at.y * 255 / 600 * 0x0101, std::plus{});
  }));

  DrawAt(10, kEffectGradient, {20, -100, 0, 0, 20, 0, 0, 0, 0, -100, 0, 0, 0, 0, 0, 500, 400});
  // Easing rounds -100 to -99.
  const auto reddened = [](Point at, Pixel below) {
    const Rgb c = ToRgb(below);
    // `at` counts from the top of the band, so the change in red runs from -99 in its first row to
    // -99 + 107 = 8 in its last. The band is 400 high but the screen ends after 100 rows.
    return ToPixel({std::clamp(c.r - 99 + at.y * 109 / 100, 0, 255), c.g, c.b});
  };
  EXPECT_TRUE(ScreenIs(reddened, {0, 500, 800, 100}));
}

TEST_F(GlowAndMaskTest, OverlapIsTintedByBothMasks) {
  const Image own = RandomImage({90, 70}, 2, true);
  const Image other = RandomImage({60, 100}, 3, true);
  Show(own, {300, 300});
  Show(other, {-10, 40}, 5);
  // Layer 6 lends its position alone: the model reads the mask of `own` as if it lay at {20, 10},
  // not at {300, 300}.
  Show(other, {20, 10}, 6);
  const std::vector arguments{20, 5, 200, -100, 0, 0, -100, 60, 6};
  EXPECT_TRUE(FollowsModel(kEffectOverlapTint, arguments, 6, [&] {
    // These are the rows and columns that both pictures cover: `own` spans 20 to 109 by 10 to 79,
    // `other` -10 to 49 by 40 to 139.
    for (int y = 40; y < 80; ++y) {
      for (int x = 20; x < 50; ++x) {
        const int a = own.mask[(y - 10) * 90 + x - 20];
        const int b = other.mask[(y - 40) * 60 + x + 10];
        // A full mask counts as a factor of one, so the other mask is taken unchanged; two full
        // masks give the whole 256. Multiplying 255 by 255 would give just 254.
        const int weight = a == 255 && b == 255 ? 256 : b == 255 ? a : a == 255 ? b : a * b / 256;
        Light(x, y, {50 * weight / 256, -(100 * weight / 256), 45 * weight / 256});
      }
    }
  }));

  // With no mask on layer 5 there must be no tint, so the frame is compared with one drawn under
  // kEffectNormal.
  Show(RandomImage({60, 100}, 3), {-10, 40}, 5);
  Start(kEffectNormal);
  Draw();
  const Image untinted = CopyScreen();
  DrawAt(5, kEffectOverlapTint, arguments);
  EXPECT_TRUE(ScreenEquals(untinted));
}

TEST_F(GlowAndMaskTest, RainbowScrollsThroughTheMask) {
  const Image image = RandomImage({40, 620}, 2, true);
  Show(image, {-7, -10});
  Start(kEffectRainbow, {20, 75, 75, 0, 0, 0, -30});
  Run(3);
  const auto painted = [&](Point at, Pixel below) {
    constexpr Pixel kStops[] = {0xFF0000, 0xFFFF00, 0xFF00, 0xFFFF, 0xFF, 0xFF0000, 0xFF0000};
    // `at` counts within the picture, so subtracting 10 gives the screen row. Three frames at -30
    // add the 90. Screen row 0 thus shows row 90 of the rainbow, nine tenths of the way from red
    // to yellow.
    const int row = (at.y - 10 + 90) % 600;
    const Pixel rainbow = PerChannel(kStops[row / 100], kStops[row / 100 + 1],
                                     [&](int c, int d) { return c + (d - c) * (row % 100) / 100; });
    // 192 is 75 percent of 256. The rainbow is mixed with the picture first, and the result is
    // then put through the mask.
    const Pixel color = MixEachTerm(rainbow, image.At(at.x, at.y), 192);
    const int mask = image.mask[at.y * 40 + at.x];
    return mask == 255 ? color : MixEachTerm(color, below, mask);
  };
  EXPECT_TRUE(ScreenIs(painted, {-7, -10, 40, 620}));
}

/// Effects that keep what moves in their object wind it on for every layer that runs them, except
/// kEffectDriftingTiles, which keeps each layer's copies apart. Layer 5 runs the effect beside
/// layer 4 for a while; then layer 4 alone shows what a single layer shows after as many windings,
/// for which the generator has made as many draws.
TEST_F(GlowAndMaskTest, LayersThatRunOneEffectShareWhatItsObjectHolds) {
  constexpr int kTogether = 30;
  const Image image = RandomImage({300, 620}, 2, true);
  // Runs the effect on both layers for `together` frames and on layer 4 alone after that, and
  // returns the last screen with the generator's state. With `together` at 0, layer 5 is reset
  // before anything is drawn.
  const auto play = [&](int number, const std::vector<int32_t>& arguments, int together,
                        int frames) {
    CEffectLayers stage{CreateEffect};
    ShowOnLayer(stage, 0, ToPicture(backdrop));
    for (const int layer : {kLayer, 5}) {
      ShowOnLayer(stage, layer, ToPicture(image), {-7, -10});
      // Both Starts set the shared parts up alike, so a single one would leave the same.
      SeedRandom(kSeed);
      stage.StartEffect(layer, number, arguments);
    }
    // So that kEffectPerspectivePlane scrolls from its first drawing on.
    stage.AdvanceLayers(1);
    for (int frame = 0; frame < frames; ++frame) {
      if (frame == together) stage.ResetLayer(5);
      DrawLayerFrame(stage);
      EndLayerFrame(stage);
    }
    return std::pair{CopyScreen(), GetRandomState()};
  };
  const struct {
    int number;
    std::vector<int32_t> arguments;  ///< Such that nothing but the shared parts changes.
    bool shared;
  } cases[] = {{kEffectLightShafts, {1}, true},
               {kEffectGlowBorder, {}, true},
               {kEffectSparkles, {}, true},
               {kEffectPerspectivePlane, {9999, 200, 130}, true},
               {kEffectLightStreaks, {}, true},
               {kEffectRainbow, {20, 75, 75}, true},
               {kEffectDriftingTiles, {20, 5, 30, 2, 0, 0}, false}};
  WritePicture(folder, "sys\\kirakira", RandomImage({64, 64}, 5));
  for (const auto& c : cases) {
    const auto [together, draws] = play(c.number, c.arguments, kTogether, kTogether + 1);
    // A shared object is wound twice in each of the 30 common frames and once in the last, 61
    // times in all. Where each layer has its own parts, layer 4 has wound 31 times.
    const int windings = c.shared ? 2 * kTogether + 1 : kTogether + 1;
    play(c.number, c.arguments, 0, windings);
    EXPECT_TRUE(ScreenEquals(together)) << c.number;
    // kEffectDriftingTiles draws for the scatter of each layer.
    EXPECT_TRUE(!c.shared || GetRandomState() == draws) << c.number;
    // The opposite count must give a different screen or a different number of draws. Otherwise an
    // effect that does not move at all would pass.
    play(c.number, c.arguments, 0, c.shared ? kTogether + 1 : 2 * kTogether + 1);
    EXPECT_TRUE(!ScreenEquals(together) || GetRandomState() != draws) << c.number;
  }
}

class BlotchTest : public SeededEffectTest {
 protected:
  BlotchTest() {
    // The effect draws its tables when it is created. Seeding again lets the loops below repeat
    // those draws, and for that they must fill `small` completely before `large`.
    SeedRandom(kSeed);
    effect = CreateEffect(layers, kEffectBlotches);
    SeedRandom(kSeed);
    for (int i = 0; i < 4 * 32 * 32; ++i) {
      // Values are 9 to 16 in the middle of a disc and fall by 1 for each pixel of distance, but
      // not below 1. There are four discs of 32 by 32.
      small.push_back(std::max(9 + Random() % 8 - GetDistance(i, 32), 1));
    }
    for (int i = 0; i < 2 * 128 * 128; ++i) {
      large.push_back(std::max((48 - GetDistance(i, 128)) / 2 + Random() % 12 + 6, 1));
    }
    Show(image);
  }

  static int GetDistance(int index, int size) {
    // The row is taken modulo the size as well, because the index runs on through several discs
    // stored one after another.
    return static_cast<int>(std::sqrt(std::pow(index % size - size / 2, 2) +
                                      std::pow(index / size % size - size / 2, 2)));
  }

  /// Leaves the generator where it was, for the model to make the same draws.
  void Calc(const std::vector<int32_t>& arguments, Point mouse) {
    const uint32_t state = GetRandomState();
    // The record is new on each call, so whatever must last from one call to the next, such as
    // where the mouse was, has to be kept by the effect object.
    EffectLayerRecord record;
    effect->Start(record, arguments, kLayer);
    layers.SetMousePosition(mouse);
    effect->Calc(record, kLayer);
    SeedRandom(state);
  }

  void Expect(int x, int y, int change) {
    // Discs may reach past the right and bottom edges, and that part is dropped. Callers never
    // pass negative positions.
    if (x >= 150 || y >= 100) return;
    uint8_t& mask = image.mask[y * 150 + x];
    mask = std::clamp(mask + change, 0, 255);
  }

  bool MaskIsAsExpected() {
    return std::equal(image.mask.begin(), image.mask.end(),
                      layers.GetLayerPicture(kLayer).GetMask());
  }

  std::unique_ptr<CScreenEffect> effect;
  std::vector<int> small;
  std::vector<int> large;
  // First the picture shown on the layer, then the model: Expect changes this mask as the effect
  // should change the layer's.
  Image image = RandomImage({150, 100}, 2, true);
};

TEST_F(BlotchTest, BlotchesAreAddedToTheMask) {
  // The mouse is to the right of the 150 pixel wide picture, so nothing is wiped here.
  Calc({0, 20, 0, 99}, {800, 50});
  std::vector<Point> places(32);
  for (Point& at : places) {
    // Columns are multiples of 8 up to 120. A disc at 120 would end at 152, past the width of 150,
    // so it is moved to 112.
    at.x = Random() % 125 & ~7;
    if (at.x + 32 > 150) at.x = 112;
    at.y = Random() % 68;
  }
  // The disc to start with is drawn after all 32 places, and the following places take the four
  // discs in turn.
  for (int disc = Random(); const Point at : places) {
    for (int i = 0; i < 1024; ++i) Expect(at.x + i % 32, at.y + i / 32, small[disc % 4 * 1024 + i]);
    ++disc;
  }
  EXPECT_TRUE(MaskIsAsExpected());
}

TEST_F(BlotchTest, MouseWipesOnlyWhenItHasMoved) {
  const struct {
    int size;
    Point mouse;
    Rect wiped;
    Point window;
  } strokes[] = {
      {20, {45, 30}, {32, 20, 24, 20}, {48, 54}},
      {20, {45, 30}},
      {100, {140, 3}, {72, 0, 128, 67}, {0, 30}},
      {0, {1, 99}, {0, 95, 8, 8}, {56, 60}},
  };
  for (const auto& [size, mouse, wiped, window] : strokes) {
    Calc({0, size, 0, 0}, mouse);
    // This draw corresponds to the one that picks the first disc in the test above. It is made
    // even though no blotches are asked for, and leaving it out would shift the next one.
    Random();
    const int firstRow = window.y + Random() % 2 * 32;
    for (int y = 0; y < wiped.h; ++y) {
      for (int x = 0; x < wiped.w; ++x) {
        Expect(wiped.x + x, wiped.y + y, -large[(firstRow + y) * 128 + window.x + x]);
      }
    }
    EXPECT_TRUE(MaskIsAsExpected()) << mouse;
  }
}

TEST_F(BlotchTest, PictureWithItsMarginsGivenFillsInAndIsLoadedAfresh) {
  Image pane = Image::Filled({64, 64}, 0xFFFFFF);
  // The mask starts at 0, so the pane is invisible and white can appear only where the effect has
  // raised the mask.
  pane.mask.resize(pane.pixels.size());
  WritePicture(folder, "pane", pane, {.bounds = {0, 0, 64, 64}});
  ASSERT_TRUE(layers.GetLayerPicture(kLayer).Load("pane"));
  layers.SetMousePosition({-1, -1});
  Start(kEffectBlotches, {0, 20, 1, 32, 24, 24, 8, 8, 1});
  Run(20);
  EXPECT_TRUE(ScreenIs([](Point, Pixel) { return 0xFFFFFF; }, {24, 24, 8, 8}));
  EXPECT_EQ(Record().frame, 1);
  EXPECT_EQ(layers.GetLayerPicture(kLayer).GetName(), "");
}

}  // namespace
}  // namespace hextale
