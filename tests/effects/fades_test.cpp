/*
 * Checks the easing function by itself, then the fades, fills, wipes and sweeps that change with
 * time. The first part uses a table of values; the rest runs effects on the layers and compares
 * whole screens. Expected pictures are computed from the value that each argument has reached at
 * the drawn frame, so the comments give those steps. Several effects turn into another one at
 * their end, such as a held color, and the record's effect number shows that.
 */
#include <cmath>

#include "effects/common/easing.h"
#include "effects/effect_test.h"
#include "media/graphics/primitives.h"
#include "media/graphics/screen_filters.h"

namespace hextale {
namespace {

TEST(EaseValue, FollowsShapesCurvesAndExchangedEnds) {
  // Results are rounded by adding a half and cutting towards zero: a third of -100 is -33.3 + 0.5,
  // so -32. Frames outside the range are held at the ends, and a total of 0 gives the end value.
  // Modes of 100 and more exchange the ends, so mode 200 at 2 of 10 is 80. Mode 30 squares the
  // time, 0.5 to 25, and mode 60 takes its root, 71. Mode 5 goes up and down by the period: with
  // 4, frames 3 and 5 both give 75. Twice the period INT32_MAX does not fit into 32 bits.
  const struct {
    int frame, total, to, period, mode, expected;
  } cases[] = {
      {1, 3, 100, 0, 0, 33},    {2, 3, 100, 0, 0, 67},     {1, 3, -100, 0, 0, -32},
      {12, 10, 100, 0, 0, 100}, {-3, 10, 100, 0, 0, 0},    {1, 0, 100, 0, 0, 100},
      {3, 10, 100, 4, -5, 30},  {0, 10, 100, 0, 100, 100}, {5, 10, 100, 0, 105, 0},
      {2, 10, 100, 0, 200, 80}, {5, 10, 100, 0, 15, 50},   {5, 10, 100, 0, 30, 25},
      {5, 10, 100, 0, 60, 71},  {2, 10, 100, 0, 75, 10},   {3, 10, 100, 4, 1, 0},
      {7, 10, 100, 4, 1, 50},   {2, 10, 100, 4, 2, 50},    {6, 10, 100, 4, 2, 100},
      {6, 10, 100, 4, 3, 67},   {5, 10, 100, 4, 4, 100},   {7, 10, 100, 8, 4, 88},
      {8, 10, 100, 8, 4, 25},   {3, 10, 100, 4, 5, 75},    {5, 10, 100, 4, 5, 75},
      {1, 10, 100, 4, 6, 75},   {5, 10, 100, 4, 6, 25},    {7, 10, 100, 4, 7, 75},
      {4, 10, 100, 4, 8, 100},  {7, 10, 100, 4, 8, 25},    {5, 10, 100, INT32_MAX, 5, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EaseValue(c.frame, c.total, 0, c.to, c.period, c.mode), c.expected)
        << "mode " << c.mode << " at " << c.frame;
  }
}

using FadeTest = EffectTest;

TEST_F(FadeTest, MissingArgumentsTakeDefaultsThatMayFollowEarlierOnes) {
  // A missing value may copy an earlier one: {5, 9} holds color 9, 9, 9, and a flash without blue
  // takes its green. Others are limited: a box at 900 is moved to column 799, where just one pixel
  // of width is left, and a profile row of 100 after 300 is raised to 300. A held color lasts 9999
  // frames and a flicker 999999, whatever length was given.
  const struct {
    int number;
    std::vector<int32_t> arguments, stored;
    int total;
  } cases[] = {
      {kEffectFadeLayer,
       {7, 1, 2, 3, 4, 5, 6, 7},
       {7, 1, 2, 3, 4, 5, 6, 7, 800, 600, 6, 7, 800, 600},
       7},
      {kEffectFlash, {}, {20, 1, 1, 255, 255, 255}, 20},
      {kEffectFlash, {5, 3, 4, 10, 20}, {5, 3, 4, 10, 20, 20}, 5},
      {kEffectHoldColor, {5, 9}, {5, 9, 9, 9}, 9999},
      {kEffectIris, {}, {20, 400, 300, 60, 854, 0, 0, 0}, 20},
      {kEffectLetterbox, {9, 1, 2, 3, 4}, {9, 1, 2, 3, 4, 4, 0, 0, 3, 4, 4, 0, 0}, 9},
      {kEffectStretchBlur, {9, 0, 0, 0, 999}, {9, 0, 0, 0, 255, 259}, 9},
      {kEffectBoxWipe,
       {9, 900, -4, 50, 0, 7000, 1},
       {9, 799, 0, 1, 1, 600, 1, 255, 255, 0, 0, 0, 0, 50},
       9},
      {kEffectAlphaProfile,
       {9, 1, 2, 3, 4, 5, 6, 7, 300, 100, 700},
       {9, 1, 2, 3, 4, 5, 6, 7, 300, 300, 600, 600},
       9},
      {kEffectLayerTint, {9, 1, 2}, {9, 1, 2, 2, 1, 2, 2, 1, 0, 0}, 9},
      {kEffectFlicker, {9}, {999999, 20, 0, 40, 1, 1, 0}, 999999},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Start(c.number, c.arguments));
    const auto params = Record().params.begin();
    // Compares just as many parameters as the case lists; those behind them are not checked.
    EXPECT_EQ(std::vector(params, params + std::ssize(c.stored)), c.stored) << c.number;
    EXPECT_EQ(Record().frameCount, c.total) << c.number;
  }
}

TEST_F(FadeTest, LayerFadesInsideItsMovingWindow) {
  const Image image = CodedImage({200, 100}, 1);
  Show(image, {50, 60});
  // Halfway, the window has its corner at 20, 80 and a size of 80 by 200. The picture at 50, 60
  // reaches 250, 160, so columns 50 to 99 and rows 80 to 159 remain. They start 20 rows into the
  // picture.
  DrawAt(5, kEffectFadeLayer, {10, 100, 100, 0, 0, 1, 40, 100, 100, 300, 0, 60, 60, 100});
  EXPECT_TRUE(
      ScreenIs([&](Point at, Pixel) { return image.At(at.x, at.y + 20); }, {50, 80, 50, 80}));
  // The window begins at column 250, just where the picture ends, so the two share no pixel.
  DrawAt(5, kEffectFadeLayer, {10, 100, 100, 0, 0, 1, 250, 60, 10, 10});
  EXPECT_TRUE(ScreenEquals(backdrop));

  for (const bool masked : {false, true}) {
    const CPicture picture = RandomPicture({200, 100}, 2, masked);
    Show(RandomImage({200, 100}, 2, masked), {50, 60});
    // Frame 30 is past the length of 10, and the picture must still be there, at 50 percent.
    DrawAt(30, kEffectFadeLayer, {10});
    const Image drawn = CopyScreen();
    layers.GetLayerPicture(0).PutWhole({}, false);
    (picture.*(masked ? &CPicture::PutTranslucent : &CPicture::PutOpaqueTranslucent))(
        {50, 60}, picture.GetRect(), 50);
    EXPECT_TRUE(ScreenEquals(drawn));
  }
}

TEST_F(FadeTest, ScreenFadesFromAndToAColor) {
  // Builds the expected screen once, with 75 percent of the color. Fading from the color has that
  // much left at frame 5 of 20, and fading to it has reached that much at frame 15.
  layers.GetLayerPicture(0).PutWhole({}, false);
  FilterScreenBlend(25, {200, 100, 50}, 75);
  const Image mostlyColor = CopyScreen();

  DrawAt(5, kEffectFadeFromColor, {20, 200, 100, 50});
  EXPECT_TRUE(ScreenEquals(mostlyColor));
  // Brings the fade to frame 20, its end. As the layer has no picture, nothing is left to draw,
  // and it becomes inactive.
  layers.AdvanceLayers(15);
  EXPECT_EQ(Record().effectNumber, kEffectNormal);
  EXPECT_FALSE(Record().active);

  DrawAt(15, kEffectFadeToColor, {20, 200, 100, 50});
  EXPECT_TRUE(ScreenEquals(mostlyColor));
  // Frame 15 + 7 is past the end; the color has to stay, now as a held one.
  Run(7);
  EXPECT_EQ(Record().effectNumber, kEffectHoldColor);
  EXPECT_TRUE(ScreenIsFilledWith(0xC86432));
}

TEST_F(FadeTest, FlashBeginsLitAndLeavesItsColor) {
  Start(kEffectFlash, {8, 2, 3, 1, 2, 3});
  std::string lit;
  for (int frame = 0; frame < 10; ++frame) {
    Run(1);
    lit += ScreenPixel({9, 9}) == 0x010203 ? '*' : '.';
  }
  // Two lit and three dark frames take turns until frame 7. From frame 8, the length, the color
  // stays for good.
  EXPECT_EQ(lit, "**...**.**");
}

TEST_F(FadeTest, FillsKeepTheLowBitsAndWaitHidesForGood) {
  for (const int number : {kEffectHoldColor, kEffectFillColor, kEffectFill, kEffectFillOverPicture,
                           kEffectStaticFill}) {
    // Only the low eight bits count: 272 becomes 0x10 and -1 becomes 0xFF. The effect's own number
    // serves as blue, which makes the expected color different for each.
    std::vector<int32_t> arguments{256 + 16, -1, number};
    // These two take a length before the color, so the three channels have to move up by one.
    if (number == kEffectHoldColor || number == kEffectFillColor)
      arguments.insert(arguments.begin(), 5);
    DrawAt(0, number, arguments);
    EXPECT_TRUE(ScreenIsFilledWith(0x10FF00 + number));
  }
  Show(CodedImage({9, 9}, 1));
  // Frame 99 is far beyond the length of 3, and the picture is still hidden.
  DrawAt(99, kEffectWait, {3});
  EXPECT_TRUE(ScreenEquals(backdrop));
}

TEST_F(FadeTest, IrisLeavesOnlyTheInsideOfItsCircle) {
  // Two of the centers lie off the screen, so the circle is cut by its edges or does not reach it
  // at all.
  for (const Point center : {Point{400, 300}, {-20, 590}, {900, -400}}) {
    DrawAt(3, kEffectIris, {7, center.x, center.y, 60, 200, 0, 0, 255});
    // The radius shrinks from 200 to 60. Three of seven frames take off 60, and rounding the
    // negative step to -59 leaves 141.
    constexpr int kRadius = 141;
    EXPECT_TRUE(ScreenIs([&](Point at, Pixel below) -> Pixel {
      const Point d = at - center;
      const bool inside = std::abs(d.y) < kRadius &&
                          std::abs(d.x) < std::lround(std::sqrt(kRadius * kRadius - d.y * d.y));
      return inside ? below : 0xFF;
    })) << center;
  }
}

TEST_F(FadeTest, IrisEndsByItsEndRadius) {
  // At the end the circle decides what remains. With 854 nothing is covered any more and the layer
  // is done, while 853 keeps the iris going. With 1 nothing is open, and the held color takes
  // over; 2 still keeps the iris.
  const struct {
    int radius, effect;
    bool active;
  } cases[] = {
      {853, 28, true}, {854, kEffectNormal, false}, {2, 28, true}, {1, kEffectHoldColor, true}};
  for (const auto& c : cases) {
    DrawAt(5, kEffectIris, {5, 400, 300, c.radius, 100, 1, 2, 3});
    EXPECT_EQ(Record().effectNumber, c.effect) << c.radius;
    EXPECT_EQ(Record().active, c.active) << c.radius;
  }
  // Looks at the screen left by the last case, so the radius of 1 has to stay at the end of the
  // table.
  EXPECT_TRUE(ScreenIsFilledWith(0x010203));
}

TEST_F(FadeTest, LetterboxBarsGrowAndChangeColor) {
  // Halfway, the upper bar has 50 of its 100 rows. The color is halfway from 0, 0, 50 to 100, 0,
  // 0, which makes 50, 0, 25 or 0x320019.
  DrawAt(5, kEffectLetterbox, {10, 100, 300, 100, 0, 0, 0, 0, 0, 0, 50});
  EXPECT_TRUE(
      ScreenIs([](Point at, Pixel below) { return at.y < 50 || at.y >= 500 ? 0x320019 : below; }));
  // 700 rows are more than the screen has, so the upper bar covers all of it, and the negative
  // value must do no harm.
  DrawAt(10, kEffectLetterbox, {10, 700, -300, 9});
  EXPECT_TRUE(ScreenIsFilledWith(0x090909));
}

TEST_F(FadeTest, BoxWipeBarsCloseOnTheRectangle) {
  // At the end of the default run the bars are lines one pixel wide around the middle half of the
  // screen, each running from edge to edge.
  DrawAt(20, kEffectBoxWipe);
  EXPECT_TRUE(ScreenIs([](Point at, Pixel below) {
    return at.x == 200 || at.x == 599 || at.y == 150 || at.y == 449 ? 0xFFFFFF : below;
  }));

  for (const int kind : {1, 2}) {
    // With 50 the bars start halfway between the rectangle and the screen's edges. The right side
    // is at 400 + (800 - 400) / 2 = 600, so a bar of width 10 covers columns 590 to 599.
    DrawAt(0, kEffectBoxWipe, {20, 200, 100, 200, 100, 10, 40, 50, 60, kind, 0, 0, 50, 30});
    const Image drawn = CopyScreen();
    layers.GetLayerPicture(0).PutWhole({}, false);
    // The bars are drawn one by one, so the places where they cross are blended or brightened
    // twice.
    for (const Rect bar :
         {Rect{100, 0, 10, 600}, {590, 0, 10, 600}, {0, 50, 800, 10}, {0, 390, 800, 10}}) {
      kind == 1 ? FillBoxTranslucent(bar, {40, 50, 60}, 30) : AddColorBox(bar, {40, 50, 60});
    }
    EXPECT_TRUE(ScreenEquals(drawn)) << kind;
  }
}

TEST_F(FadeTest, StretchBlurAveragesAWindowThatMovesOverTheBand) {
  const Image image = RandomImage({810, 606}, 2);
  // From -10, -4 the picture reaches 800, 602 and so covers the whole screen, which the effect
  // needs in order to draw.
  Show(image, {-10, -4});
  for (const int direction : {0, 1, 2, 3}) {
    DrawAt(5, kEffectStretchBlur, {10, direction, 0, 0, 6, 200});
    const bool horizontal = direction >= 2;
    const int length = horizontal ? 800 : 600;
    const int travel = (length - 200) / 2;
    EXPECT_TRUE(ScreenIs([&](Point at, Pixel) {
      int& position = horizontal ? at.x : at.y;
      // Even directions read from behind the travelled distance, odd ones from the start. For rows
      // the travel is (600 - 200) / 2 = 200, and the 397 rows left are stretched over 600. Leaving
      // out three more keeps the window of three inside the screen. `position` refers into the
      // lambda's own copy of `at`, so the sums below read the shifted place.
      position = (direction % 2 == 0 ? travel : 0) +
                 std::max(position - 1, 0) * (length - 3 - travel) / length;
      Rgb sum;
      for (int i = 0; i < 3; ++i, ++position) {
        const Rgb c = ToRgb(image.At(at.x + 10, at.y + 4));
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
      }
      // Repeats a division by three made with a multiplication: the sum is halved, multiplied by
      // 21845, cut by 65536 and doubled. White, 3 * 255 = 765, comes to 254, and the mean is even
      // for any input.
      const auto mean = [](int total) { return total / 2 * (65536 / 3) / 65536 * 2; };
      return ToPixel({mean(sum.r), mean(sum.g), mean(sum.b)});
    })) << direction;
  }
  DrawAt(0, kEffectStretchBlur);
  EXPECT_TRUE(ScreenIs([&](Point at, Pixel) { return image.At(at.x + 10, at.y + 4); }));
  // At -11 the picture ends at column 798 and leaves the last one open; the effect then draws
  // nothing at all.
  Show(image, {-11, 0});
  DrawAt(5, kEffectStretchBlur);
  EXPECT_TRUE(ScreenEquals(backdrop));
}

// Puts a masked picture partly past the left edge, so the sweeps are checked together with the
// clipping.
class MaskSweepTest : public EffectTest {
 protected:
  static constexpr Rect kArea{-10, 30, 120, 80};

  MaskSweepTest() { Show(image, kArea.Origin()); }

  // The place counts from the picture's corner, not from the screen's.
  int Mask(Point at) const { return image.mask[at.y * kArea.w + at.x]; }

  const Image image = RandomImage(kArea.GetSize(), 2, true);
};

TEST_F(MaskSweepTest, AlphaGradientScalesTheMaskByThePicturesRow) {
  DrawAt(10, kEffectAlphaGradient, {20, 200, 100, 0, -100});
  EXPECT_TRUE(ScreenIs(
      [&](Point at, Pixel below) {
        // Halfway, the top has 150 percent, 384 of 256, and the bottom about -50. Row 40 has 384 -
        // 255 = 129, while the first rows are above 256 and held there.
        const int scale = std::clamp(384 + at.y * (-127 - 384) / 80, 0, 256);
        const int alpha = scale * Mask(at) / 256;
        // A full alpha of 255 counts as 256; otherwise a trace of the backdrop would shine through
        // opaque pixels.
        return MixEachTerm(image.At(at.x, at.y), below, alpha == 255 ? 256 : alpha);
      },
      kArea));
}

TEST_F(MaskSweepTest, BandOfLightCrossesThePictureInEachDirection) {
  // `back` is the rear edge of the band at half time. Downwards the band covers 80 rows and its
  // own 40, so its front has gone 60 and its rear is at 30 + 60 - 40. The diagonals cover width,
  // height and band, 240, and so have gone 120. Direction 9 uses that distance too, but counts by
  // columns.
  const struct {
    int direction, top, back;
    int (*index)(Point onScreen);
  } cases[] = {{0, 30, 30 + 60 - 40, [](Point p) { return p.y; }},
               {1, 30, -10 + 80 - 40, [](Point p) { return p.x; }},
               {2, 520, 510 + 120 - 40, [](Point p) { return p.x + 600 - (p.y - 520); }},
               {3, 30, 20 + 120 - 40, [](Point p) { return p.x + p.y - 30; }},
               {9, 30, 20 + 120 - 40, [](Point p) { return p.x; }}};
  for (const auto& c : cases) {
    const Rect area{kArea.x, c.top, kArea.w, kArea.h};
    Show(image, area.Origin());
    DrawAt(10, kEffectBandSweep, {20, c.direction, 40, 25, 0, 0, 200});
    EXPECT_TRUE(ScreenIs(
        [&](Point at, Pixel below) {
          const int i = c.index(at + area.Origin()) - c.back;
          // A quarter of the 40 is soft on either side: the light rises by 200 / 10 = 20 with each
          // step and falls the same way, so step 5 has 100.
          const int light = std::clamp(std::min(i, 40 - i) * 20, 0, 200);
          const Pixel lit =
              PerChannel(image.At(at.x, at.y), 0, [&](int a, int) { return a + light; });
          return MixEachTerm(lit, below, Mask(at) == 255 ? 256 : Mask(at));
        },
        area))
        << c.direction;
  }
}

TEST_F(MaskSweepTest, BandWithoutSoftEdgesIsAHardStripe) {
  // A negative share of softness has to act like 0 and not turn the slope around.
  for (const int softPercent : {0, -30}) {
    // Down the rows: the band's back has travelled 60 - 40 rows past the picture's top at row 30.
    DrawAt(10, kEffectBandSweep, {20, 0, 40, softPercent, 0, 0, 200});
    EXPECT_TRUE(ScreenIs(
        [&](Point at, Pixel below) {
          // Full light from the first row of the band to the last, with no steps between.
          const int light = at.y >= 20 && at.y < 60 ? 200 : 0;
          const Pixel lit =
              PerChannel(image.At(at.x, at.y), 0, [&](int a, int) { return a + light; });
          return MixEachTerm(lit, below, Mask(at) == 255 ? 256 : Mask(at));
        },
        kArea))
        << softPercent;
  }
}

}  // namespace
}  // namespace hextale
