/*
 * Checks effects that move many sprites, orbs, scratches or particles, mostly by replaying them in
 * a small model. The effect and its model start from the same seed, and both the last frame and
 * the generator's state afterwards must agree. Each model therefore has to call Random as often
 * and in the same order as the effect, even for values that are then replaced or not shown. Models
 * step their objects in turn, frame by frame, and paint only the last frame. The remaining tests
 * look at counters, saving, resuming and unneeded draws.
 */
#include <cmath>

#include "effects/seeded_effect_test.h"
#include "media/graphics/primitives.h"

namespace hextale {
namespace {

class SwarmTest : public SeededEffectTest {
 protected:
  SwarmTest() { Show(image); }

  /// The sheet has 6 x 4 cells of 20 x 30.
  static Rect Cell(int column, int row) { return {column * 20, row * 30, 20, 30}; }
  // The argument is evaluated before the body, so in Signed(Random() % 8) the size is drawn first
  // and the sign second.
  static int Signed(int value) { return Random() % 100 < 50 ? -value : value; }

  /// Five sprites of three kinds, for 40 frames. `pickEdge` is asked at the start (-1) and after
  /// each step (the sprite's edge).
  void Wander(const std::function<int(int edge)>& pickEdge, bool placesOnEdge) const {
    struct Sprite {
      int shown, hidden, x, y, age, edge;
    };
    const auto keepToEdge = [](Sprite& s) {
      // Edges count clockwise from 1 at the top to 4 at the left; 0 leaves the sprite free. The
      // distances are half a cell, so the sprite touches the border of the screen.
      if (s.edge % 2 == 1) s.y = s.edge == 1 ? 15 : 585;
      if (s.edge == 2 || s.edge == 4) s.x = s.edge == 4 ? 10 : 790;
    };
    const auto place = [&](Sprite& s, bool isNew) {
      const int r = Random();
      // Five in 17 new sprites start hidden and skip the second draw. The first number is taken
      // even when an old sprite is placed again and its value does not matter.
      s.shown = isNew && r % 17 >= 12 ? 0 : Random() % 12 + 6;
      s.hidden = Random() % 5 + 2;
      s.x = Random() % 800;
      s.y = Random() % 600;
      s.age = 0;
      if (isNew) s.edge = pickEdge(-1);
      if (isNew || placesOnEdge) keepToEdge(s);
    };
    std::vector<Sprite> sprites(5);
    for (Sprite& s : sprites) place(s, true);
    for (int i = 0; i < 40 * 5; ++i) {
      Sprite& s = sprites[i % 5];
      // When `shown` runs out, `hidden` counts down until the sprite is placed anew. Meanwhile it
      // still walks below and uses its draws.
      if (s.shown > 0) {
        --s.shown;
      } else if (--s.hidden < 1) {
        place(s, false);
      }
      ++s.age;
      s.x = std::clamp(s.x + Random() % 121 - 60, 0, 799);
      s.y = std::clamp(s.y + Random() % 121 - 60, 0, 599);
      s.edge = pickEdge(s.edge);
      keepToEdge(s);
    }
    for (int i = 0; const Sprite& s : sprites) {
      // Each kind has its own column, and the row advances every second frame.
      if (s.shown > 0) sheet.Put({s.x - 10, s.y - 15}, Cell(i % 3, s.age / 2 % 4), true);
      ++i;
    }
  }

  const Image image = CodedImage({125, 120}, 2);
  const CPicture sheet = ToPicture(image);
};

TEST_F(SwarmTest, WanderersWalkVanishAndKeepToTheirEdges) {
  // For the wandering sprites `edges` is a set of bits: 8 permits edge 4, and 7 permits edges 1 to
  // 3. The bounded ones take it as the edge itself, so 3 means the bottom.
  const auto arguments = [](int edges) {
    return std::vector{0, 20, 30, 5, edges, 3, 4, 2, 12, 5, 60, 900};
  };
  EXPECT_TRUE(FollowsModel(kEffectWanderingSprites, arguments(0), 40,
                           [&] { Wander([](int) { return 0; }, false); }));
  const auto onlyLeft = [](int edge) {
    // Even with one edge to choose from, each step uses a number, but the start does not.
    if (edge >= 0) Random();
    return 4;
  };
  EXPECT_TRUE(
      FollowsModel(kEffectWanderingSprites, arguments(8), 40, [&] { Wander(onlyLeft, false); }));
  const auto anyButLeft = [](int edge) {
    // At the start the test for a change is skipped and only the edge is drawn. Later a change,
    // with a chance of 9 in 100, costs a second draw.
    return edge < 0 || Random() % 10000 < 900 ? 1 + Random() % 3 : edge;
  };
  EXPECT_TRUE(
      FollowsModel(kEffectWanderingSprites, arguments(7), 40, [&] { Wander(anyButLeft, false); }));
  EXPECT_TRUE(FollowsModel(kEffectBoundedWanderingSprites, arguments(3), 40,
                           [&] { Wander([](int) { return 3; }, true); }));
}

TEST_F(SwarmTest, FloatersTurnAtTheSidesOfTheirArea) {
  // All 40 sprites are placed at the start, but only the count's move and are drawn.
  for (const int count : {50, 7}) {
    const std::vector arguments{0, count, 20, 30, 100, 50, 220, 60, 3, 4, 2, 2, 9, 800};
    const int moving = std::min(count, 40);
    EXPECT_TRUE(FollowsModel(kEffectFloatingSprites, arguments, 40, [&] {
      struct Sprite {
        int x, y, speed, age;
      };
      std::vector<Sprite> sprites(40);
      for (Sprite& s : sprites) {
        // The area is 220 x 60. Less one cell of 20 x 30, that leaves 200 x 30 places for the top
        // left corner.
        s.x = 100 + Random() % 200;
        s.y = 50 + Random() % 30;
        s.speed = Signed(2 + Random() % 8);
      }
      for (int i = 0; i < 40 * moving; ++i) {
        Sprite& s = sprites[i % moving];
        if (Random() % 10000 < 800) {
          s.speed = Signed(2 + Random() % 8);
          s.age = 0;
          s.y = std::clamp(s.y + Random() % 5 - 2, 50, 80);
        }
        s.x += s.speed;
        // The sprite turns round and is put back on the limit: from 296 at speed 7 it would reach
        // 303, so it stays at 300 with speed -7.
        if (s.x < 100 || s.x > 300) s.speed = -s.speed;
        s.x = std::clamp(s.x, 100, 300);
        ++s.age;
      }
      for (int i = 0; i < moving; ++i) {
        const Sprite& s = sprites[i];
        // Each kind has two columns, one for each direction of travel.
        sheet.Put({s.x, s.y}, Cell(i % 3 * 2 + (s.speed > 0), s.age / 2 % 4), true);
      }
    })) << count;
  }
}

TEST_F(SwarmTest, OrbitBringsItsSpritesInOneByOneAndTurnsEitherWay) {
  // The first of 12 sprites comes in at frame 9; frame 6 is drawn.
  for (const auto& [speed, from, to] : {std::tuple{25, 40, 200}, {-70, 260, 100}}) {
    const auto model = [&, speed = speed, from = from, to = to] {
      // Sprite i comes in at frame 9 - i, so at frame 6 sprites 3 to 11 are visible and i - 3 is
      // the age of each.
      for (int i = 3; i < 12; ++i) {
        // The radius moves by 31 a frame and starts over after the 160 between `from` and `to`.
        // From 40 outwards, age 5 gives 195 and age 6 gives 40 + 186 % 160 = 66.
        const int radius = from + (to > from ? 1 : -1) * (31 * (i - 3) % 160);
        const int angle = (72 * (i + 1) + 30 * i + speed * (i - 3) + 3600) % 360;
        // Rounded truncates after adding a half, so negative values round towards zero: at 145
        // degrees, -209.7 becomes -209. The factor must be made whole before it is multiplied, or
        // positions may differ by a pixel.
        const int x = radius * Rounded(256 * std::cos(angle / 360.0 * 6.28318)) / 256;
        const int y = radius * Rounded(256 * std::sin(angle / 360.0 * 6.28318)) / 256;
        // The centre is (300, 300), less half a cell. The column is the nearest sixth of the turn,
        // and from 330 degrees on it wraps to 0.
        sheet.Put({x + 290, y + 285}, Cell((angle + 30) / 60 % 6, i % 4), true);
      }
    };
    EXPECT_TRUE(FollowsModel(kEffectOrbit, {0, 20, 30, 4, 6, 12, 5, 31, speed, from, to, 9, 300}, 7,
                             model));
  }
}

TEST_F(SwarmTest, EndlessSwarmsWindTheirCountersBack) {
  for (const int number : {kEffectWanderingSprites, kEffectOrbit, kEffectBoundedWanderingSprites,
                           kEffectFloatingSprites}) {
    DrawAt(10001, number, {5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 9});
    EXPECT_EQ(Record().frameCount, 999999);
    // The orbit goes back to its twelfth argument, the frame by which its first sprite has come
    // in. From 0 the sprites would come in one by one again.
    EXPECT_EQ(Record().frame, number == kEffectOrbit ? 9 : 0);
  }
}

TEST_F(SwarmTest, SwarmsThatLiveInTheRecordGoOnAlikeAfterALoad) {
  const std::pair<int, std::vector<int32_t>> effects[] = {
      {27, {0, 20, 30, 16, 5, 3, 4}}, {55, {}}, {104, {0, 20, 30}}, {111, {0, 9, 20, 30}}};
  for (const auto& [number, arguments] : effects) {
    Start(number, arguments);
    Run(5);
    layers.SaveLayers();
    SeedRandom(kSeed);
    Run(5);
    const Image unbroken = CopyScreen();
    // Overwrites the running state with other arguments, so that the second run can match only
    // through what was restored. Both runs start from the same seed.
    Start(number, {0, 2, 2, 2});
    layers.RestoreLayers();
    SeedRandom(kSeed);
    Run(5);
    EXPECT_TRUE(ScreenEquals(unbroken)) << number;
  }
}

TEST_F(SwarmTest, OrbsLieAlongTheirLineAndBlink) {
  // The eleventh argument asks for 3 rings, but a script cannot lift the limit of 2.
  EXPECT_TRUE(FollowsModel(kEffectOrbs, {60, 8, 0, 500, 100, 300, 560, 400, 500, 100, 3}, 31, [] {
    struct Orb {
      int place, radius, inner;
      Rgb color;
      int timer;
      bool shown;
    };
    std::vector<Orb> orbs(8);
    for (int j = 0, rings = 0; j < 8; ++j) {
      Orb& o = orbs[j];
      o.place = Random() % 18 + 150 * (j + 1) / 8;
      o.radius = j == 7 ? Random() % 12 + 12 : Random() % 64 + 16;
      o.color = {Random() % 64 + 24, Random() % 64 + 24, Random() % 64 + 24};
      // Once there are two rings the chance is no longer drawn. If fewer than two exist by then,
      // the sixth orb is made a ring whatever the draw says.
      if (rings < 2 && (Random() % 100 < 18 || j == 5)) {
        ++rings;
        // A ring replaces the radius and colour drawn above, but those draws have still been used.
        o.radius = Random() % 64 + 72;
        o.inner = o.radius - Random() % 16 - 20;
        o.color = {Random() % 24 + 10, Random() % 24 + 10, Random() % 24 + 10};
      }
      o.timer = Random() % 30 + 20;
    }
    for (int i = 0; i < 31 * 8; ++i) {
      Orb& o = orbs[i % 8];
      // An orb is dark for just the one frame in which its timer runs out, because the new timer
      // is at least 30.
      o.shown = --o.timer > 0;
      if (!o.shown) o.timer = Random() % 60 + 30;
    }
    for (const Orb& o : orbs) {
      const Point center{50 + o.place * 480 / 100, 400 - o.place * 150 / 100};
      for (int y = -o.radius; y <= o.radius && o.shown; ++y) {
        const int outer = Rounded(std::sqrt(o.radius * o.radius - y * y));
        const bool split = o.inner > 0 && std::abs(y) <= o.inner;
        const int inner = split ? Rounded(std::sqrt(o.inner * o.inner - y * y)) : 0;
        for (int x = -outer; x <= outer; ++x) {
          // Rows that cross the hole leave out their last pixel and screen column 799. With outer
          // 80 and inner 60, -80 to -61 and 60 to 79 are lit, 20 on each side. Rows without a hole
          // include both ends.
          if (split && ((x >= -inner && x < inner) || x == outer || center.x + x == 799)) continue;
          Light(center.x + x, center.y + y, o.color);
        }
      }
    }
  }));
}

TEST_F(SwarmTest, ScratchesBounceInsideTheirArea) {
  // All 10 scratches are placed at the start, but only the count's move and are drawn.
  for (const int count : {12, 3}) {
    const std::vector arguments{0, 740, -5, 500, 90, count, 9, 1, 2, 3, 25, 40, 70};
    const int moving = std::min(count, 10);
    EXPECT_TRUE(FollowsModel(kEffectFilmScratches, arguments, 45, [&] {
      struct Scratch {
        int x, speed, change, life;
      };
      const auto place = [](Scratch& s) {
        s.change = Random() % 20 + 10;
        s.life = 25 + Signed(Random() % 10);
        // Positions and speeds are in 1/256 pixel. The largest whole x is 796, which keeps a
        // scratch 4 pixels wide on the screen.
        s.x = (740 + Random() % 57) * 256;
        s.speed = Signed(Random() % 1024 + 128);
      };
      std::vector<Scratch> scratches(10);
      for (Scratch& s : scratches) place(s);
      for (int i = 0; i < 45 * moving; ++i) {
        Scratch& s = scratches[i % moving];
        if (--s.life < 1) place(s);
        if (--s.change < 1) {
          s.change = Random() % 20 + 10;
          s.speed = Signed(Random() % 1024 + 128);
        }
        const int unbounded = s.x + s.speed;
        s.x = std::clamp(unbounded, 740 * 256, 797 * 256 - 1);
        if (s.x != unbounded) s.speed = -s.speed;
        // The draw stands first in the condition because every step uses it, while only the last
        // of the 45 frames is painted.
        if (Random() % 100 < 70 && i >= 44 * moving) FillBox({s.x / 256, 0, 4, 90}, {1, 2, 3});
      }
    })) << count;
  }
}

TEST_F(SwarmTest, SpriteParticlesSwayAnimateAndRespawn) {
  for (const int respawn : {0, 1}) {
    const std::vector arguments{40, 250,     20, 30,  0, 3,   200, 300, 100, -9,
                                4,  respawn, 0,  260, 0, 100, 300, 9,   8};
    EXPECT_TRUE(FollowsModel(kEffectSpriteParticles, arguments, 31, [&] {
      struct Particle {
        int cell, x, y, vx, vy, period, phase, step;
      };
      const auto spawn = [](Particle& p) {
        p.cell = Random() % 24;
        p.x = (Random() % 200 + 150) * 100;
        p.y = (Random() % 200 + 250) * 100;
        p.vx = -900 + Random() % 450 - 225;
        p.vy = 400 + Random() % 200 - 100;
        p.period = Random() % 9 + 6;
        p.phase = Random() % p.period;
        // Modulo 8, a step of 7 goes one cell backwards.
        p.step = Random() % 100 < 50 ? 7 : 1;
      };
      std::vector<Particle> particles(40);
      for (Particle& p : particles) spawn(p);
      for (int i = 0; i < 31 * 40; ++i) {
        Particle& p = particles[i % 40];
        // A particle that left the screen waits with cell -1 until the next step. It is then
        // spawned and moved in the same frame, or, without respawning, skipped with no draws at
        // all.
        if (p.cell < 0 && respawn) spawn(p);
        if (p.cell < 0) continue;
        // The animation stays in its group of eight cells: with a step of 7, cell 8 is followed by
        // 15.
        p.cell = p.cell / 8 * 8 + (p.cell + p.step) % 8;
        p.phase = (p.phase + 1) % p.period;
        const double sway = std::cos(p.phase * 6.28318 / p.period);
        p.x += p.vx + Rounded(sway * -1200 * 0.2);
        p.y += p.vy + Rounded(sway * -2700 * 0.2);
        // Half a cell beyond the left or bottom edge the sprite is wholly out of sight. Positions
        // are in hundredths of a pixel.
        if (p.x / 100 < -10 || p.y / 100 > 615) p.cell = -1;
      }
      for (const Particle& p : particles) {
        if (p.cell < 0) continue;
        sheet.PutTranslucent({p.x / 100 - 10, p.y / 100 - 15}, Cell(p.cell % 6, p.cell / 6), 25);
      }
    })) << respawn;
  }
}

TEST_F(SwarmTest, SpriteParticlesHideEndAndKeepTheirLengthOverALoad) {
  DrawAt(0, kEffectSpriteParticles, {33, 9, 20, 30, -1});
  EXPECT_TRUE(ScreenEquals(backdrop));
  DrawAt(33, kEffectSpriteParticles, {33, 9, 20, 30, 0, 1, 400, 300, 0});
  EXPECT_TRUE(ScreenEquals(backdrop));

  // The effect stood at its end and drew nothing. Resuming must keep its length and let it show
  // again.
  layers.ResumeEffects();
  EXPECT_EQ(Record().frameCount, 33);
  EXPECT_EQ(Record().params[0], 0);
  Draw();
  EXPECT_FALSE(ScreenEquals(backdrop));
}

TEST_F(SwarmTest, ParticlesThatAreKeptAreNotSpawnedAgain) {
  SeedRandom(kSeed);
  for (const int number : {kEffectSpriteParticles, kEffectGlowParticles})
    Start(number, {20, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1});
  // The state still equals the seed only if neither effect has drawn a number.
  EXPECT_EQ(GetRandomState(), kSeed);
}

TEST_F(SwarmTest, GlowParticlesBrightenAndDarken) {
  for (const int wind : {-1, 30}) {
    const std::vector arguments{40,   50, 650, 20, 90,  70, 5, 4,   300,
                                -150, 60, 1,   0,  590, 20, 3, wind};
    EXPECT_TRUE(FollowsModel(kEffectGlowParticles, arguments, 21, [&] {
      struct Particle {
        int x, y, vx, vy, period, phase;
      };
      const auto spawn = [](Particle& p) {
        p.x = (Random() % 90 + 650) * 256;
        p.y = (Random() % 70 + 20) * 256;
        p.vx = 1280 + Random() % 640 - 320;
        p.vy = 1024 + Random() % 512 - 256;
        p.period = 3 + Random() % 12;
        p.phase = Random() % p.period;
      };
      std::vector<Particle> particles(50);
      for (Particle& p : particles) spawn(p);
      for (int i = 0; i < 21 * 50; ++i) {
        Particle& p = particles[i % 50];
        // A period of 0 marks a particle that has left. It must be spawned again before the next
        // line, which divides by the period.
        if (p.period == 0) spawn(p);
        p.phase = (p.phase + 1) % p.period;
        const double s = std::cos(p.phase * 6.28318 / p.period) * 20 * 256;
        // Without a wind direction the sway, up to 4 pixels, acts on the axis with the smaller
        // speed. Otherwise it acts along the given angle, here 30 degrees.
        if (wind < 0) (p.vy < p.vx ? p.y : p.x) += Rounded(s * 0.2);
        p.x += p.vx + (wind < 0 ? 0 : Rounded(s * std::cos(30 / 360.0 * 6.28318) * 0.2));
        p.y += p.vy + (wind < 0 ? 0 : Rounded(s * std::sin(30 / 360.0 * 6.28318) * 0.2));
        if (p.x / 256 > 796) p.period = 0;
      }
      for (const Particle& p : particles) {
        // A particle at exactly x = 796 is not drawn but still lives; it is given up only beyond
        // that.
        for (int i = 0; i < 64 && p.period > 0 && p.x / 256 < 796; ++i) {
          const int across = i % 8 * 2 - 7;
          const int down = i / 8 * 2 - 7;
          const double distance = std::sqrt(across * across + down * down);
          // The offsets are odd numbers in half pixels, so the spot is centred between its middle
          // pixels. `e` grows with the squared distance, from 4 beside the centre to about 196 in
          // the corners.
          const int e = static_cast<int>(2 * distance * distance);
          // Red is raised across the whole spot, green is lowered where e is below 150, and blue
          // is raised only near the centre. For e = 4 the offsets are 177, -87 and 33.
          Light(p.x / 256 - 4 + i % 8, p.y / 256 - 4 + i / 8,
                {60 * (300 - e) / 100, 60 * std::min(e - 150, 0) / 100,
                 60 * std::max(60 - e, 0) / 100});
        }
      }
    })) << wind;
  }
}

}  // namespace
}  // namespace hextale
