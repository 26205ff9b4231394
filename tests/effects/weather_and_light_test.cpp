/*
 * Checks particle and light effects against small models that move the same particles and draw the
 * expected picture. A model is handed to `FollowsModel` with the effect's parameters and a number
 * of frames; it sets its particles up, steps them frame by frame and draws them at the end.
 * Particles take their values from one shared random sequence, so the order and the number of
 * `Random` calls in a model matter as much as its arithmetic, even for values that are overwritten
 * or particles that are not drawn.
 */
#include <cmath>

#include "effects/seeded_effect_test.h"

namespace hextale {
namespace {

class WeatherTest : public SeededEffectTest {
 protected:
  // `x` and `y` count 2560ths of the sprite's own size, so a fall of 200 moves a 32-pixel sprite
  // by 2.5 pixels and an 8-pixel one by 0.6. Larger sprites therefore seem nearer.
  struct Sprite {
    int kind, cell, x, y, drift, fall, phase, period;
  };

  WeatherTest() {
    for (const auto name : {"sys\\eff_saku", "sys\\eff_snow"}) WritePicture(folder, name, image);
  }

  void PutSprite(const Sprite& s, int size, int row) const {
    sheet.Put({size * s.x / 2560, size * s.y / 2560}, {s.cell * size, row, size, size}, true);
  }

  // The step between two neighbouring points of a cosine. Over a full period the steps cancel out
  // but for rounding, which leaves the drift.
  static int Swing(int j, int period, int amplitude) {
    return Rounded((std::cos(6.28318 * (j + 1) / period) - std::cos(6.28318 * j / period)) *
                   amplitude);
  }

  const Image image = CodedImage({256, 192}, 3);
  // Must stay below `image`, from which it is made, since members are initialized in the order of
  // their declaration.
  const CPicture sheet = ToPicture(image);
};

TEST_F(WeatherTest, PetalsFlutterAndComeBackAtTheTop) {
  EXPECT_TRUE(FollowsModel(kEffectPetals, {0, 0, 1, 120}, 60, [&] {
    const auto scatter = [](Sprite& s) {
      // The size cancels out when the sprite is placed: the random number ends up divided by 40,
      // which spreads sprites of any size over columns 0 to 799.
      s.x = Random() % 32000 * 64 / (32 >> s.kind);
      s.y = Random() % 24000 * 64 / (32 >> s.kind);
      s.drift = Random() % 600 - 300;
      s.fall = Random() % 150 + 200;
      s.period = Random() % 10 + 30;
      s.cell = s.phase = 0;
    };
    std::vector<Sprite> petals;
    // The first 50 petals get kind 2 (8 pixels), the next 35 kind 1 (16 pixels) and the rest kind
    // 0 (32 pixels).
    for (int i = 0; i < 200; ++i) scatter(petals.emplace_back(Sprite{i < 50 ? 2 : i < 85}));
    for (int frame = 0; frame < 60; ++frame) {
      for (Sprite& s : petals) {
        if (++s.phase == s.period) s.phase = 0;
        s.x += s.drift + Swing(s.period / 4 + s.phase, s.period, 2000);
        // The sine term lies between -240 and 60, so a petal with a fall of 200 rises for a moment
        // in each half period.
        s.y +=
            s.fall + int((std::sin(6.28318 * (s.phase % (s.period / 2)) / s.period) - 0.8) * 300);
        const int q = s.phase * 8 / s.period;
        // Plays the cells there and back: 0, 1, 2, 3, 4, 3, 2, 1.
        s.cell = q < 5 ? q : 8 - q;
        if ((32 >> s.kind) * s.y / 2560 < 600) continue;
        scatter(s);
        // Replaces the height that `scatter` has just drawn; that draw must still happen to keep
        // the sequence in step.
        s.y = -1000;
      }
    }
    // Petals outside this range are moved above all the same, because they use up random numbers
    // when they start again.
    for (int i = 50; i < 120; ++i) PutSprite(petals[i], 32 >> petals[i].kind, petals[i].kind * 32);
  }));
}

TEST_F(WeatherTest, SnowflakesSwayAndComeBackInAnotherSize) {
  constexpr int kSizes[] = {64, 48, 32, 24, 16, 8};
  // Running sums of the sizes, as the strips lie below one another in a sheet 192 high.
  constexpr int kRows[] = {0, 64, 112, 144, 168, 184};
  const auto scatter = [&](Sprite& s) {
    const int lot = Random() % 25600;
    // Counts the limits passed. Of 25600 lots, 1 gives the largest size, 9 the next, then 1990,
    // 4000, 8000 and 11600 for the smallest.
    s.kind = (lot > 0) + (lot > 9) + (lot > 1999) + (lot > 5999) + (lot > 13999);
    s.cell = Random() % 4;
    s.x = Random() % 32000 * 64 / kSizes[s.kind];
    s.y = Random() % 24000 * 64 / kSizes[s.kind];
    s.drift = Random() % 300 - 150;
    s.fall = Random() % 200 + 500;
    s.period = Random() % 10 + 20;
    s.phase = 0;
  };
  const auto model = [&](int first, int last) {
    std::vector<Sprite> flakes(100);
    for (Sprite& s : flakes) scatter(s);
    for (int frame = 0; frame < 50; ++frame) {
      for (Sprite& s : flakes) {
        if (++s.phase == s.period) s.phase = 0;
        s.x += s.drift + Swing(s.phase, s.period, 1000);
        s.y += s.fall;
        if (kSizes[s.kind] * s.y / 2560 < 600) continue;
        scatter(s);
        s.y = -1000;
      }
    }
    for (const Sprite& s : flakes) {
      if (s.kind >= first && s.kind <= last) PutSprite(s, kSizes[s.kind], kRows[s.kind]);
    }
  };
  EXPECT_TRUE(FollowsModel(kEffectSnow, {20, -1, -1}, 50, [&] { model(0, 5); }));
  EXPECT_TRUE(FollowsModel(kEffectSecondSnow, {20, 3, 4}, 50, [&] { model(3, 4); }));
}

TEST_F(WeatherTest, SnowOnTwoLayersFallsNoFaster) {
  const auto play = [](std::initializer_list<int> snowLayers) {
    CEffectLayers withSheets(CreateEffect);
    for (const int layer : snowLayers) {
      // Reseeding for each layer gives both the same flakes, so a second layer that also moved
      // them would show up as a different picture.
      SeedRandom(kSeed);
      withSheets.StartEffect(layer, kEffectSecondSnow);
    }
    for (int frame = 0; frame < 3; ++frame) DrawLayerFrame(withSheets);
    return CopyScreen();
  };
  const Image once = play({4});
  // The returned copy is not needed; what counts is the screen this leaves behind.
  play({4, 5});
  EXPECT_TRUE(ScreenEquals(once));
  // Without this, two empty screens would pass as equal.
  EXPECT_FALSE(ScreenIsFilledWith(0));
}

// Uses the base fixture, because the constructor of `WeatherTest` would write the sheets.
TEST_F(SeededEffectTest, EffectsWhoseSheetIsMissingStartButDrawNothing) {
  for (const int number : {kEffectPetals, kEffectSnow, kEffectSparkles, kEffectSecondSnow}) {
    DrawAt(3, number);
    EXPECT_TRUE(ScreenEquals(backdrop)) << number;
  }
}

TEST_F(SeededEffectTest, RainFallsInSlantedLines) {
  EXPECT_TRUE(FollowsModel(kEffectRain, {20, -70, 500, 41, 90, 10, 300}, 12, [] {
    struct Drop {
      int x, y, slope, length, fall;
    };
    const auto renew = [](Drop& d) {
      const int s = Random() % 16 - 78;
      // The distance a drop slides sideways over 600 rows, 182 pixels for s = -78. Starting
      // columns reach that far past both edges, so the slant leaves no bare corner.
      const int margin = -600 * s / 256;
      d.x = (Random() % (800 + 2 * margin) - margin) * 256;
      d.y = -(Random() % 41);
      d.fall = 41 + Random() % 20;
      d.length = 45 + Random() % 90;
      d.slope = s * 256;
    };
    std::vector<Drop> drops(150);
    for (Drop& d : drops) {
      renew(d);
      // Overwrites the height from `renew`, so that the first drops are spread over the screen
      // instead of waiting above it.
      d.y = Random() % 690 - 90;
    }
    for (int frame = 0; frame < 12; ++frame) {
      for (Drop& d : drops) {
        d.x += d.fall * d.slope / 256;
        if ((d.y += d.fall) >= 600) renew(d);
      }
    }
    for (const Drop& d : drops) {
      for (int j = 0; j < d.length; ++j) {
        // `x` is in 256ths of a pixel, and 128 is added to round to the nearest column.
        Plot((j * d.slope / 256 + d.x + 128) >> 8, d.y + j, [](Pixel) { return 0x0A2C2C; });
      }
    }
  }));
}

TEST_F(SeededEffectTest, LightShaftsBrightenAndFlickerFromEitherSide) {
  constexpr int kFrames = 62;
  for (const int s : {0, 1}) {
    EXPECT_TRUE(FollowsModel(kEffectLightShafts, {70, s}, kFrames, [&] {
      std::array<int, 5> timers;
      std::array<bool, 5> off{};
      for (int& timer : timers) timer = Random() % 40 + 20;
      // Visits the five shafts in turn within a frame. Finishing one shaft's frames before the
      // next would hand out the random numbers in another order.
      for (int i = 0; i < kFrames * 5; ++i) {
        if (--timers[i % 5] > 0) continue;
        off[i % 5] = !off[i % 5];
        // A shaft goes dark for 1 or 2 frames and then shines for 60 to 219.
        timers[i % 5] = off[i % 5] ? Random() % 2 + 1 : Random() % 160 + 60;
      }
      for (int k = 0; k < 5; ++k) {
        const int x = (1184 * s - 192 + k * (96 - 192 * s)) * 256;
        const int step = 96 - 192 * s + k * (128 - 256 * s);
        const int level = 300 * 256 * (7 - k) / 7 - 86016 + (kFrames - 1) * 65536 / 70;
        for (int i = 0; i < 300 * 48 && !off[k]; ++i) {
          const int row = i / 48;
          const int j = i % 48;
          // Brightness rises by 8 per column to 192 in the middle, falls again, and loses 1 with
          // each row down.
          const int g = (level - 256 * row + (j < 24 ? 2048 * j : 49152 - 2048 * (j - 24))) / 256;
          if (g > 0) Light(((x + row * step) >> 8) + j, row, {g, g, g});
        }
      }
    })) << s;
  }
}

TEST_F(SeededEffectTest, SparklesGrowAndShrinkInsideTheirArea) {
  const Image stamp = RandomImage({70, 66}, 5);
  WritePicture(folder, "sys\\kirakira", stamp);
  EXPECT_TRUE(FollowsModel(kEffectSparkles, {0, 30, 600, 0, 500, 100}, 15, [&] {
    struct Sparkle {
      int age, life, x, y;
    };
    const auto renew = [](Sparkle& s) {
      s.age = 0;
      s.life = Random() % 8 + 5;
      s.x = 600 + Random() % 167 - 32;
      s.y = std::max(Random() % 100, 32);
    };
    std::vector<Sparkle> sparkles(20);
    for (Sparkle& s : sparkles) {
      renew(s);
      // A random age keeps the sparkles from growing in step.
      s.age = Random() % s.life;
    }
    for (int i = 0; i < 15 * 20; ++i) {
      if (Sparkle& s = sparkles[i % 20]; ++s.age == s.life) renew(s);
    }
    for (const Sparkle& s : sparkles) {
      // Growth takes about 70 percent of the life. With a life of 10 the peak of 100 is at age 7,
      // followed by 66 and 33. For lives of 5 to 12, `rise` stays below `life`, so the division is
      // never by zero.
      const int rise = (7 * s.life + 5) / 10;
      const int e = s.age > rise ? (s.life - s.age) * 100 / (s.life - rise) : s.age * 100 / rise;
      for (int i = 0; i < 64 * 64; ++i) {
        // Lowers the whole stamp instead of scaling it: at 66 percent just the pixels with a blue
        // above 87 remain, so the sparkle shrinks as it dims.
        const int g = ToRgb(stamp.At(i % 64, i / 64)).b - 255 + e * 255 / 100;
        if (g > 0) Light(s.x + i % 64, s.y + i / 64, {g, g, g});
      }
    }
  }));
}

TEST_F(SeededEffectTest, StreaksCrossTheirAreaAndEndInASoftTail) {
  struct Streak {
    int x, y, speed, length, thick;
  };
  const auto drawRow = [](int x, int y, int solid) {
    for (int i = std::max(100 - x, 0); i < solid + 64 && x + i < 500; ++i) {
      // Negative in the solid part. Over the 64 columns of the tail it runs from 0 to 252, and the
      // streak's colour gives way to what is below.
      const int b = 4 * (i - solid);
      const auto mix = [b](int c, int s) { return b < 0 ? c : (c * (255 - b) + s * b) / 256; };
      Plot(x + i, y, [&](Pixel below) { return PerChannel(0xC86432, below, mix); });
    }
  };
  for (const int speed : {30, -30}) {
    EXPECT_TRUE(FollowsModel(kEffectLightStreaks,
                             {20, 99, 50, 0, speed, 200, 100, 50, 100, 450, 400}, 25,
                             [&] {
                               const auto renew = [&](Streak& s, int firstColumn, int columns) {
                                 // The highest start is row 597, and a thick streak reaches two
                                 // rows further, to 599, the last one on the screen.
                                 s.y = 450 + Random() % 148;
                                 s.x = firstColumn + Random() % columns;
                                 s.speed = Random() % 14 + speed - 7;
                                 s.length = 81 + Random() % 40;
                                 s.thick = Random() % 2;
                               };
                               std::vector<Streak> streaks(85);
                               for (Streak& s : streaks) renew(s, 100 - 81, 400 + 162);
                               for (int i = 0; i < 25 * 85; ++i) {
                                 Streak& s = streaks[i % 85];
                                 s.x += s.speed;
                                 if (speed > 0 && s.x > 500) renew(s, 100 - 162, 82);
                                 if (speed < 0 && s.x < 100 - 101) renew(s, 500, 82);
                               }
                               for (const Streak& s : streaks) {
                                 for (int row = 1 - s.thick; row <= 1 + s.thick; ++row) {
                                   // The middle row is as long as the streak, tail included; the
                                   // outer rows of a thick one end 16 columns earlier.
                                   drawRow(s.x, s.y + row, s.length - (row == 1 ? 64 : 80));
                                 }
                               }
                             }))
        << speed;
  }
}

TEST_F(SeededEffectTest, StreaksGetAThreeRowAreaAndResumeAtTheirFrame) {
  DrawAt(7, kEffectLightStreaks, {20, 10, 100, 3, 30, 1, 2, 3, 0, 599, 800, 9});
  layers.ResumeEffects();
  EXPECT_EQ(Record().frame, 7);
  // A start at row 599 is moved up to 597, which leaves room for the three rows that a thick
  // streak covers.
  EXPECT_EQ(Record().params[9], 597);
  EXPECT_EQ(Record().params[11], 3);
}

TEST_F(SeededEffectTest, DriftingTilesWanderAndCoverTheScreen) {
  const Image tile = RandomImage({300, 200}, 4, true);
  Show(tile);
  EXPECT_TRUE(FollowsModel(kEffectDriftingTiles, {20, -40, 3, 2, 9, 5, 50, 3}, 16, [&] {
    struct Copy {
      int vx, vy, wx, wy, x, y;
    } copies[] = {{-4000, 300, 900, 500}, {-2000, 150, 450, 250}};
    const auto wander = [](int& speed, int range, int least, int most) {
      if (Random() % 3 != 0) return;
      const int change = Random() % range;
      speed = std::clamp(Random() % 100 >= 50 ? speed + change : speed - change, least, most);
    };
    for (Copy& c : copies) {
      c.x = Random() % 300;
      c.y = Random() % 200;
    }
    for (int frame = 0; frame < 16; ++frame) {
      // The limits are the same for both copies, so the second one, which starts at -2000, goes to
      // -3100 at its first change. Positions and speeds are in hundredths of a pixel.
      for (Copy& c : copies) wander(c.vx, c.wx, -4900, -3100);
      for (Copy& c : copies) wander(c.vy, c.wy, 100, 800);
      for (Copy& c : copies) {
        // The large addend keeps the dividend positive, as a remainder takes its sign: -30100
        // becomes 29900, the same place one tile further right.
        if ((c.x += c.vx) <= -30000) c.x = (c.x + 300000) % 30000;
        c.y = (c.y + c.vy) % 20000;
      }
    }
    const CPicture picture = ToPicture(tile);
    for (const Copy& c : {copies[1], copies[0]}) {
      // The grid starts one tile to the left and above. Even at x = -299 its five columns reach
      // 901, past the right edge.
      for (int i = 0; i < 25; ++i) {
        picture.PutWhole({c.x / 100 + (i % 5 - 1) * 300, c.y / 100 + (i / 5 - 1) * 200}, true);
      }
    }
  }));
}

}  // namespace
}  // namespace hextale
