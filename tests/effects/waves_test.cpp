/*
 * Checks effects that bend the picture by working out the expected screen a second time from
 * formulas and comparing pixel by pixel. A test draws an effect at a chosen frame, tabulates a
 * shift or a source for the screen rows with `ForEachRow`, and looks colours up in the backdrop or
 * the shown image, not on the changed screen. The water and the winding band also draw random
 * numbers, so their tests reseed and repeat those draws in the same order.
 */
#include <cmath>

#include "base/arithmetic.h"
#include "base/random.h"
#include "effects/effect_test.h"

namespace hextale {
namespace {

constexpr int kW = kScreenWidth;
constexpr int kH = kScreenHeight;
// Cut to five decimals. Offsets are rounded to whole pixels before they are compared, so another
// precision could tip a value that lies near a half.
constexpr double kTurn = 6.28318;

class WavesTest : public EffectTest {
 protected:
  /// Whether the screen shows a coded picture with each of its rows moved right by `offset(row)`.
  testing::AssertionResult ScreenShowsRowsMoved(const Rect& place,
                                                const std::function<int(int row)>& offset) const {
    Image image = backdrop;
    // `offset` receives the row within the picture, not on the screen. A picture at y = -30 that
    // is 230 high covers screen rows 0 to 199 and passes rows 30 to 229.
    for (int y = std::max(place.y, 0); y < std::min(place.y + place.h, kH); ++y) {
      const int left = place.x + offset(y - place.y);
      for (int x = std::max(left, 0); x < std::min(left + place.w, kW); ++x) {
        image.At(x, y) = CodedPixel(1, {x - left, y - place.y});
      }
    }
    return ScreenEquals(image);
  }
};

std::vector<int> ForEachRow(const std::function<int(int y)>& formula) {
  std::vector<int> values;
  for (int y = 0; y < kH; ++y) values.push_back(formula(y));
  return values;
}

TEST_F(WavesTest, HeatHazeMixesRowsWithThemselvesShiftedAndLoops) {
  DrawAt(30, kEffectHeatHaze, {99999, 100, 900, 40, 200, 50, 300});
  const auto offsets = ForEachRow([](int y) {
    const auto wave = [](double phase) { return std::cos(kTurn / kH * phase); };
    // The weight of 0.75 keeps the sum within 0.75 * (18 + 8 + 12) = 28.5 pixels to either side.
    return RoundToInt(0.75 * (18 * wave(3.5 * y + 33 * 30) + 8 * wave(8.5 * y + 69 * 30) +
                              12 * wave(y + 15 * 30)));
  });
  EXPECT_TRUE(ScreenIs([&](Point at, Pixel below) {
    const int partner = at.x + offsets[at.y];
    // A pixel whose partner lies beyond the left or right edge stays as it was, and so do the rows
    // above 100.
    if (at.y < 100 || !InRange(partner, kW)) return below;
    return MixEachTerm(below, backdrop.At(partner, at.y), 160);
  }));

  DrawAt(9051, kEffectHeatHaze, {99999, 0, 600, 50});
  // The frame went back by 9000, which is a whole number of turns for the three waves (33 * 9000 /
  // 600 = 495, 69 gives 1035, 15 gives 225), so the loop has no visible jump.
  EXPECT_EQ(Record().frame, 51);
  // No pixel has a partner that far off.
  DrawAt(0, kEffectHeatHaze, {20, 0, 600, 0, 100000, 0});
  EXPECT_TRUE(ScreenEquals(backdrop));
}

TEST_F(WavesTest, ScreenWaveShiftsRowsOverBlackAndRunsBackwardsWhileItGrows) {
  for (const bool grows : {true, false}) {
    // Both runs have the same amplitude at frame 15 of 60: growing, 240 * 15 / 60 = 60; shrinking,
    // 80 - 80 * 15 / 60 = 60.
    DrawAt(15, kEffectScreenWave, {60, grows ? 0 : 80, grows ? 240 : 0});
    const auto shifts = ForEachRow([=](int y) {
      return RoundToInt(60 * std::cos(kTurn / kH * 3 * (grows ? 450 - y : 150 + y)));
    });
    EXPECT_TRUE(ScreenIs([&](Point at, Pixel) {
      // Looks backwards from the screen to the source. A row moved right by 60 takes x = 100 from
      // 40, and its first 60 pixels have no source and turn black.
      const int from = at.x - shifts[at.y];
      return InRange(from, kW) ? backdrop.At(from, at.y) : 0;
    })) << grows;
  }
  // The amplitude 59 * 1 / 60 must be cut to 0. Rounding 0.98 times the cosine would still move
  // some rows by a pixel.
  DrawAt(59, kEffectScreenWave, {60, 0, 1});
  EXPECT_TRUE(ScreenEquals(backdrop));
}

TEST_F(WavesTest, ReflectionMirrorsWithARippleThatEveryDrawMovesOn) {
  ASSERT_TRUE(Start(kEffectReflection, {5, 200}));
  Run(7);
  const auto sources = ForEachRow([](int y) {
    const int n = y - 200;
    if (n < 0) return y;
    // The division comes before the factor 4 and drops its remainder, so the phase moves in steps
    // of 4. Row 200 has n = 0 and phase 1579, whose cosine of 0.249 times 4 rounds to 1, so it
    // shows row 191. Far below, the source would be negative and the clamp repeats row 0.
    const int phase = (400 - n) * (400 - n) / 400 * 4 - 21;
    return std::max(RoundToInt(std::cos(phase * kTurn * 0.01) * (400 + n) / 100) - n + 190, 0);
  });
  EXPECT_TRUE(ScreenIs([&](Point at, Pixel) { return backdrop.At(at.x, sources[at.y]); }));
  layers.ResumeEffects();
  EXPECT_EQ(Record().frame, 0);
  EXPECT_EQ(Record().frameCount, 99999);

  // With the mirror line above the screen, the sources all fall below 0 and are clamped to the top
  // row.
  DrawAt(0, kEffectReflection, {5, -3});
  EXPECT_TRUE(ScreenIs([&](Point at, Pixel) { return backdrop.At(at.x, 0); }));
}

TEST_F(WavesTest, RippleDisplacesAlongTheRadiusWhileItFades) {
  const Image first = RandomImage({700, 500}, 2, true);
  const Image second = RandomImage(kScreenSize, 3);
  Show(first, {20, 30});
  Show(second, {-5, 8}, 9);
  ASSERT_TRUE(Start(kEffectWait, {}, 9));
  const auto pixelOf = [](const Image& image, Point at) {
    return Rect::At({}, image.size).Contains(at) ? image.At(at.x, at.y) : 0;
  };
  // Built for another centre first; the second amplitude is too large to hold.
  ASSERT_TRUE(Start(kEffectRipple));
  for (const int amplitude : {30, 400}) {
    DrawAt(20, kEffectRipple, {40, 9, 250, 350, amplitude, 45, 12, 8, 50, 100, 0, 10, 150});
    EXPECT_TRUE(ScreenIs([&](Point at, Pixel) {
      const Point offset = at - Point{250, 350};
      // The squared radius is at least 1, so the centre itself does not divide by zero.
      const double radius = std::sqrt(std::max(offset.x * offset.x + offset.y * offset.y, 1));
      const int distance = RoundToInt(radius);
      const int i = 240 - distance;
      const double u = amplitude - 10;
      // The ring covers distances 81 to 240. Going inwards from 240, the height climbs for ten
      // pixels to its full value at 230, then sinks evenly to nothing at 80.
      const double height = !InRange(i, 160) ? 0 : i < 10 ? u * i * 0.1 : u * (160 - i) / 150;
      // Below distance 160 the remainder is negative, which the cosine does not mind. At distance
      // 205, amplitude 30 gives 20 * 125 / 150 = 16.7, hence 17, while amplitude 400 gives 325 and
      // is held at 127.
      const int v =
          std::clamp(RoundToInt(height * std::cos((distance - 160) % 45 * kTurn / 45)), -127, 127);
      // The direction is a fixed-point number with 256 as one. The shift rounds down, so 154 * -1
      // becomes -1 and not 0.
      const Point from = at + Point{RoundToInt(256 * offset.x / radius) * v >> 8,
                                    RoundToInt(256 * offset.y / radius) * v >> 8};
      return PerChannel(pixelOf(first, from - Point{20, 30}), pixelOf(second, from - Point{-5, 8}),
                        [](int a, int b) { return (a * 168 + b * 84) >> 8; });
    })) << amplitude;
  }
}

TEST_F(WavesTest, SwaySwingsTheFreeEndOfTheVisibleRows) {
  const Rect place{300, -30, 100, 230};
  Image image = CodedImage(place.GetSize(), 1);
  image.mask.assign(image.pixels.size(), 255);
  Show(image, place.Origin());
  // Falls from 1 at row 0 to 0 at row 200, the number of visible rows. A swing of 40 moves the
  // middle row by 40 * 0.293, rounded to 12.
  const auto freedom = [](int row) { return 1 - std::sin(row * 3.14159 / 200 * 0.5); };

  for (const auto& [frame, swing] : {std::pair{0, -20}, {10, 40}, {20, 25}, {40, -20}}) {
    DrawAt(frame, kEffectSway, {99, 40, 40, 20, 25});
    EXPECT_TRUE(ScreenShowsRowsMoved(place, [&, s = swing](int row) {
      return RoundToInt(s * freedom(row - 30));
    })) << frame;
  }

  ASSERT_TRUE(Start(kEffectSway, {99, 40, 0, 0, 50, 2, 1, -1, 1, 9, 25, 7}));
  Run(3);
  layers.ResumeEffects();
  Run(1);
  EXPECT_TRUE(ScreenShowsRowsMoved(place, [&](int row) {
    // Here the argument runs from 200 down to 1, so the top is held and the bottom swings. The
    // fourth draw uses step 3, as the load in between must not restart the wave.
    return RoundToInt(9 * std::cos(kTurn / 25 * ((row - 30 + 3) % 25)) * freedom(230 - row));
  }));

  DrawAt(0, kEffectSway, {99, 40, 40, 20, 25, 1});
  EXPECT_TRUE(ScreenEquals(backdrop));
}

TEST_F(WavesTest, LayerWaveBlendsEachRowAtItsShift) {
  const Image figure = RandomImage({90, 70}, 2, true);
  Show(figure, {-10, -20});
  // Frame 10 is halfway through 20, so an opacity going from 100 percent to `percent` stands at
  // 256 or 128.
  for (const auto& [percent, opacity] : {std::pair{100, 256}, {0, 128}}) {
    DrawAt(10, kEffectLayerWave, {20, 50, 7, 400, 0, 0, 100, percent});
    const auto shifts =
        ForEachRow([](int y) { return RoundToInt(25 * std::cos(18.84954 / 150 * (90 + y))); });
    EXPECT_TRUE(ScreenIs([&, o = opacity](Point at, Pixel below) {
      const Point from{at.x + 10 - shifts[at.y], at.y + 20};
      if (!Rect::At({}, figure.size).Contains(from)) return below;
      const int k = figure.mask[from.y * 90 + from.x] * o >> 8;
      // An opaque pixel is copied, because the blend below with k = 255 would turn 255 over black
      // into 254.
      if (k == 255) return figure.At(from.x, from.y);
      return PerChannel(figure.At(from.x, from.y), below,
                        [=](int a, int b) { return (a * k + b * (256 - k)) >> 8; });
    })) << percent;
  }
}

/// Three waves of amplitude 20, speed 60 and width 20, on 300 rows between 500 and 100.
struct WaterModel {
  struct Wave {
    int delay, amplitude, speed, position, width;
  };

  explicit WaterModel(int sign) : sign(sign) {
    // Draws for twenty waves though three are kept; the random state compared later depends on the
    // unused ones too.
    for (int i = 0; i < 20; ++i) {
      Wave wave = Reset();
      wave.delay = 0;
      wave.position += sign * (Random() % 400);
      if (i < 3) waves.push_back(wave);
    }
  }

  Wave Reset() const {
    // Elements in braces are evaluated from left to right, which fixes the order of the four
    // draws. Amplitudes come out as 10 to 29, speeds as 42 to 77 and widths as 16 to 23.
    return {Random() % 50, (Random() % 100 + 50) * 20 / 100, 60 * (Random() % 60 + 70) / 100,
            sign < 0 ? 500 : 100, 20 * (Random() % 40 + 80) / 100};
  }

  void Step() {
    for (Wave& wave : waves) {
      if (wave.delay > 0) {
        // A wave whose delay reaches 0 here starts to move in the next step.
        --wave.delay;
      } else if (wave.position += sign * wave.speed; !InRange(wave.position - 100, 401)) {
        wave = Reset();
      }
    }
  }

  int GetOffset(int row, int frame) const {
    const auto rowOf = [](double distance) {
      return ToInt(300 - (distance - 100) * 375 / distance);
    };
    // The inverse of `rowOf`: row 0 is at distance 500 and row 300 at distance 100, where `scale`
    // reaches 1.
    const double distance = 100.0 * 375 / (75 + row);
    const double scale = 100 / distance;
    // Rounded by itself before the waves are added; rounding just the total could differ by a
    // pixel.
    double sum = RoundToInt(40 * scale * std::cos(distance * 0.08 + sign * frame * 31.4159 / kH));
    for (const Wave& wave : waves) {
      const int inner = wave.position - wave.width;
      if (wave.delay > 0 || row >= 300) continue;
      if (row < rowOf(wave.position + wave.width) || row > rowOf(inner)) continue;
      // A hump that is 0 at both edges and 2 in the middle, so amplitude 20 at distance 200 adds
      // up to 20 pixels.
      sum += (1 - std::cos((distance - inner) / (2 * wave.width) * kTurn)) * scale * wave.amplitude;
    }
    return RoundToInt(sum);
  }

  int sign;
  std::vector<Wave> waves;
};

TEST_F(WavesTest, WaterSurfaceFollowsAModelOfItsWaves) {
  const Rect place{200, -50, 100, 700};
  Show(CodedImage(place.GetSize(), 1), place.Origin());
  for (const int direction : {0, 1}) {
    for (const int frames : {1, 45, 60}) {
      SeedRandom(frames);
      ASSERT_TRUE(Start(kEffectWaterSurface, {99, 300, 400, 500, 100, direction, 40, 3, 50, 60}));
      Run(frames);
      const uint32_t after = GetRandomState();

      SeedRandom(frames);
      WaterModel model(direction == 1 ? -1 : 1);
      for (int i = 0; i < frames; ++i) model.Step();
      // Equal states show that the effect drew as many numbers as the model, including those for
      // waves that started again.
      EXPECT_EQ(GetRandomState(), after);
      EXPECT_TRUE(
          ScreenShowsRowsMoved(place, [&](int row) { return model.GetOffset(row, frames - 1); }))
          << direction << ' ' << frames;
    }
  }

  // A load scatters the waves afresh, but the frames go on.
  const uint32_t before = GetRandomState();
  layers.ResumeEffects();
  EXPECT_NE(GetRandomState(), before);
  EXPECT_EQ(Record().frame, 60);
}

TEST_F(WavesTest, WindingBandTintsItsRimOnceAndItsBodyTwice) {
  SeedRandom(3);
  std::array<int, 8> phases;
  for (int& phase : phases) phase = Random();
  const uint32_t after = GetRandomState();
  SeedRandom(3);
  const auto effect = CreateEffect(layers, kEffectWindingBand);
  EXPECT_EQ(GetRandomState(), after);

  Draw();
  EffectLayerRecord record;
  ASSERT_TRUE(effect->Start(
      record, std::vector{20, 20, 128, 192, 255, 100, 900, 30, 43, 300, 250, 100, 50, 900, 40},
      kLayer));
  for (int i = 0; i < 3; ++i) effect->Calc(record, kLayer);
  effect->Draw(record, kLayer);

  const auto scale = [](int y) { return 0.4 + 0.6 * y / kH; };
  const auto curl = [&](int y, int i, double amplitude, double frequency, int step) {
    // The mask wraps the phase at 8192, so step 8130 turns the curl back by 62 for each of the
    // three `Calc` calls.
    const int phase = (phases[i] + 3 * step) & 8191;
    return amplitude * std::cos((y - 100.0) / kH * frequency + phase / 8192.0 * 6.2831852);
  };
  const auto edge = [&](int y, int phase, int width, double curls) {
    const double swing = (std::cos((phase & 2047) / 2048.0 * kTurn) + 1) * width / 2;
    return ToInt(400 + scale(y) * (500 - swing) - curls);
  };
  const auto first = ForEachRow([&](int y) {
    return edge(y, phases[6] + 90, 300,
                curl(y, 0, 30, 33.2, 8130) + curl(y, 1, 21, -18, 121) + curl(y, 2, 10, 16.7, 71));
  });
  const auto second = ForEachRow([&](int y) {
    return edge(
        y, phases[7] + 129, 250,
        curl(y, 3, 15, 22.6, 105) + curl(y, 4, 11.5, -17.1, 40) + curl(y, 5, 5, 35.7, 8102));
  });
  EXPECT_TRUE(ScreenIs([&](Point at, Pixel below) {
    // Counts the edges at or left of the pixel, so it does not matter which of the two lies
    // further left.
    const int crossed = (at.x >= first[at.y]) + (at.x >= second[at.y]);
    if (at.y < 100 || crossed == 0) return below;
    // The right limit ends the body alone; a pixel past one edge is tinted even beyond it.
    if (crossed == 2 && at.x >= ToInt(400 + scale(at.y) * 500)) return below;
    return PerChannel(below, 0x80C0FF, [=](int p, int color) {
      // Two tints in one step: 0.8 twice leaves about 81 / 128 of the pixel. For p = 100 and
      // colour 128, the rim gives 104 and the body 109.
      return crossed == 1 ? (p * 102 + color / 5 * 128) >> 7
                          : (p * 81 + color * 36 / 100 * 128) >> 7;
    });
  }));
}

}  // namespace
}  // namespace hextale
