/*
 * Checks effects that move, scale, turn, tile or slice pictures by drawing a chosen frame and
 * comparing the screen with positions worked out here. Many tests show a coded picture, whose
 * pixels tell their own place, and pass ScreenShows a function from screen point to picture point.
 * Where rounding matters, the expected image is built with the same integer or 16.16 steps; where
 * it does not, ExpectScreenShowsAbout tolerates one pixel. Pictures must be on their layers before
 * an effect is started, and what a picture leaves uncovered is expected to show what lay below.
 * Tests that involve chance seed the generator twice, once for the effect and once for the model.
 */
#include <cmath>
#include <numbers>

#include "base/arithmetic.h"
#include "base/random.h"
#include "effects/effect_test.h"

namespace hextale {
namespace {

constexpr int kW = kScreenWidth;
constexpr int kH = kScreenHeight;

Pixel Coded(int x, int y) { return CodedPixel(1, {x, y}); }

class GeometryTest : public EffectTest {
 protected:
  void ShowCoded(Size size = kScreenSize, Point position = {}) {
    Show(CodedImage(size, 1), position);
  }

  /// Whether each screen pixel shows the point of a coded picture that `source` gives for it.
  testing::AssertionResult ScreenShows(const std::function<Point(int x, int y)>& source,
                                       Size picture = kScreenSize) const {
    // A source point outside the picture means that nothing was drawn there, so a lambda may
    // return {-1, -1} to ask for `below`.
    return ScreenIs([&](Point at, Pixel below) {
      const Point from = source(at.x, at.y);
      return Rect::At({}, picture).Contains(from) ? CodedPixel(1, from) : below;
    });
  }

  /// The same to within a pixel, where the source lies well inside the picture.
  static void ExpectScreenShowsAbout(const std::function<Point(int x, int y)>& source) {
    int wrong = 0;
    int inexact = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const Point from = source(x, y);
        // Sources on the outermost ring of the picture or beyond it are passed over, since an
        // error of one pixel there could already show something other than the picture.
        if (!Rect{1, 1, kW - 2, kH - 2}.Contains(from)) continue;
        // A coded pixel grows by 1 for each column and by 1024 for each row: a difference of 2053
        // from the first pixel is 2 * 1024 + 5, the point {5, 2}.
        const int shown = static_cast<int>(ScreenPixel({x, y}) - Coded(0, 0));
        const int error =
            std::max(std::abs(shown % 1024 - from.x), std::abs(shown / 1024 - from.y));
        // `wrong` counts errors above one pixel and must stay 0. `inexact` also counts errors of
        // exactly one, which may make up less than a fiftieth of the screen, so a picture shifted
        // as a whole by one pixel still fails.
        wrong += error > 1;
        inexact += error > 0;
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_LT(inexact, kScreenPixels / 50);
  }

  // The small picture with a mask of varied values, for tests of blending. They read its pixels
  // and mask back to work out the expected colours.
  const Image figure = RandomImage({90, 70}, 2, true);
};

TEST_F(GeometryTest, AtRestEachShowsThePictureAsItIs) {
  ShowCoded();
  // Each entry pairs arguments with a frame at which nothing should move: the last frame of the
  // shrinking, the first of the zoom into a rectangle, an amplitude or speed of 0, a blur with a
  // blend of 0, or one with a zoom below 100.
  const struct {
    int number;
    std::vector<int32_t> arguments;
    int frame;
  } cases[] = {{kEffectShrinkToRect, {}, 20},
               {kEffectZoomIntoRect, {}, 0},
               {kEffectTileScroll, {20, 0}, 5},
               {kEffectRowJitter, {20, 19, 0}, 5},
               {kEffectRotateZoom, {}, 5},
               {kEffectZoom, {}, 5},
               {kEffectPerspectiveTilt, {}, 5},
               {kEffectZoomBlur, {20, 9, 9, 200, 200, 0}, 5},
               {kEffectWrapScroll, {}, 0},
               {kEffectLayerShake, {20, 0}, 5},
               {kEffectMelt, {}, 0},
               {kEffectZoomBlur, {20, 9, 9, 50, 50, 50}, 5}};
  for (const auto& c : cases) {
    DrawAt(c.frame, c.number, c.arguments);
    // Some of them leave the colour key out.
    ScreenPixel({}) = Coded(0, 0);
    EXPECT_TRUE(ScreenShows([](int x, int y) { return Point{x, y}; })) << c.number;
  }
}

TEST_F(GeometryTest, ShrinkAveragesExactFractionsAndOtherwiseTakesTheNearest) {
  const Image image = RandomImage(kScreenSize, 3);
  Show(image);
  DrawAt(0, kEffectShrinkToRect, {20, 100, 50, 266, 200});
  EXPECT_TRUE(ScreenIs(
      [&](Point at, Pixel) {
        // 266 by 200 is the screen divided by 3 and cut to whole pixels, so each shown pixel is
        // the mean of a 3 by 3 block. Channels are summed first and divided once, cutting the
        // fraction.
        Rgb sum;
        for (int i = 0; i < 9; ++i) {
          const Rgb c = ToRgb(image.At(at.x * 3 + i % 3, at.y * 3 + i / 3));
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
        return ToPixel({sum.r / 9, sum.g / 9, sum.b / 9});
      },
      {100, 50, 266, 200}));

  // Cut to 99 x 549 at the screen's edges, and half way to the whole screen.
  DrawAt(10, kEffectShrinkToRect, {20, 701, 51, 300, 900});
  // The size is (99 + 800) / 2 = 449 by (549 + 600) / 2 = 574. Rows step in whole 256ths: 600 *
  // 256 / 574 is cut to 267, so the last row, 573, reads row 597, where a direct division would
  // give 598.
  EXPECT_TRUE(ScreenIs(
      [&](Point at, Pixel) { return image.At(at.x * kW / 449, at.y * (kH * 256 / 574) / 256); },
      {351, 26, 449, 574}));
}

TEST_F(GeometryTest, ZoomIntoRectangleEndsOnItAndBothNeedAScreenSizedPicture) {
  ShowCoded();
  DrawAt(20, kEffectZoomIntoRect);
  EXPECT_TRUE(ScreenShows([](int x, int y) { return Point{200 + x / 2, 150 + y / 2}; }));
  DrawAt(10, kEffectZoomIntoRect, {20, 100, 60, 200, 120, 0, 0, 50});
  // Half the frames have gone by but only a quarter of the way: the corner is at {25, 15} on its
  // way to {100, 60}. The width 651 is one more than 800 - 600 / 4, the height 481 one more than
  // 600 - 480 / 4.
  EXPECT_TRUE(ScreenShows([](int x, int y) {
    return Point{25 + (x * (651 * 65536 / kW) >> 16), 15 + (y * (481 * 65536 / kH) >> 16)};
  }));

  // One column more than the screen has is enough for both effects to draw nothing and leave the
  // backdrop.
  ShowCoded({801, 600});
  for (const int number : {kEffectShrinkToRect, kEffectZoomIntoRect}) {
    DrawAt(10, number);
    EXPECT_TRUE(ScreenEquals(backdrop));
  }
}

TEST_F(GeometryTest, RotationTurnsAnticlockwiseAboutThePivot) {
  ShowCoded({200, 100}, {30, -20});
  // The three angles differ by whole turns, so all must give the same quarter turn, negative and
  // large values included.
  for (const int degrees : {90, -270, 450}) {
    DrawAt(0, kEffectRotateZoom, {20, degrees, degrees, 10, 5});
    EXPECT_TRUE(ScreenShows(
        [](int x, int y) {
          // The pivot is the picture's middle {100, 50} plus {10, 5}, and lies at the screen's
          // middle moved by the layer's {30, -20}, which is {430, 280}. One row further down shows
          // {109, 55}: the picture's right side points up the screen.
          return Point{110 - (y - 280), 55 + (x - 430)};
        },
        {200, 100}));
  }

  ShowCoded();
  DrawAt(10, kEffectRotateZoom, {20, 60, 0, 0, 0, 200, 50});
  ExpectScreenShowsAbout([](int x, int y) {
    // Frame 10 of 20 is midway between 60 and 0 degrees and between 200 and 50 percent: 30 degrees
    // at 125 percent. Screen distances are divided by the zoom to get picture distances.
    const double c = std::cos(std::numbers::pi / 6) / 1.25;
    const double s = 0.5 / 1.25;
    return Point{RoundToInt(400 + c * (x - 400) - s * (y - 300)),
                 RoundToInt(300 + s * (x - 400) + c * (y - 300))};
  });
}

/// A double in 16.16 as the rotation takes it: a negative whole number comes out one lower.
uint32_t RotationFixed16(double v) {
  // For -1.5 this gives -2 and a fraction of 0.5, which is exact. For -2.0 it gives -3, and the
  // fraction of 65536 is masked to 0, so the result stands for -3.
  const int64_t whole = static_cast<int64_t>(std::trunc(v)) - (v < 0);
  return static_cast<uint32_t>(whole * 65536) +
         (static_cast<uint32_t>(std::trunc((v - whole) * 65536)) & 0xFFFF);
}

TEST_F(GeometryTest, RotationWalksTheScreenByFixedPointSteps) {
  const Image image = RandomImage({230, 170}, 3, true);
  Show(image, {13, -7});
  for (const int put : {0, 1, 2}) {
    // At frame 7 of 20 the angle is -35.9 degrees, taken as 324.1, and the zoom 91 percent.
    DrawAt(7, kEffectRotateZoom, {20, -10, -50, 11, -4, 130, 70, put});
    // The factor is 3.14159 / 1800, from tenths of a degree to radians. The shortened pi is kept
    // because the steps below are compared to the last bit.
    const double angle = 3241 * 0.0017453277777777778;
    const double c = std::cos(angle) * 100 / 91;
    const double s = std::sin(angle) * 100 / 91;
    // The pivot in the picture is {115 + 11, 85 - 4}, and on the screen {400 + 13, 300 - 7}. The
    // added half makes the later cut to whole pixels a rounding.
    const auto column = [&](double x, double y) {
      return 126 + c * (x - 413) - s * (y - 293) + .5;
    };
    const auto row = [&](double x, double y) { return 81 + s * (x - 413) + c * (y - 293) + .5; };
    // A step is the distance between the screen's two ends divided by its length, and only then
    // turned into 16.16. Its rounding error adds up along a row, so computing each pixel's source
    // afresh would not give the same picture.
    const uint32_t perColumn[] = {RotationFixed16((column(kW, 0) - column(0, 0)) / kW),
                                  RotationFixed16((row(kW, 0) - row(0, 0)) / kW)};
    const uint32_t perRow[] = {RotationFixed16((column(0, kH) - column(0, 0)) / kH),
                               RotationFixed16((row(0, kH) - row(0, 0)) / kH)};
    Image expected = backdrop;
    for (int y = 0; y < kH; ++y) {
      uint32_t at[] = {RotationFixed16(column(0, 0)) + y * perRow[0],
                       RotationFixed16(row(0, 0)) + y * perRow[1]};
      for (int x = 0; x < kW; ++x, at[0] += perColumn[0], at[1] += perColumn[1]) {
        // Positions are unsigned and wrap: a source column of -1 becomes 65535, so the one
        // comparison with the size rejects points on either side of the picture.
        const uint32_t u = at[0] >> 16, v = at[1] >> 16;
        if (u >= 230 || v >= 170) continue;
        const Pixel pixel = image.At(u, v);
        // Mode 2 weighs by the mask; mode 1 leaves out pixels that equal the picture's top left
        // one. Mode 0 copies whatever this says.
        const int k = put == 2 ? image.mask[v * 230 + u] : pixel == image.At(0, 0) ? 0 : 255;
        Pixel& shown = expected.At(x, y);
        if (put == 0 || k == 255) {
          shown = pixel;
        } else if (k != 0) {
          // The two terms are cut separately and the weights add up to 255, not 256: mixing 255
          // with 255 at k = 128 gives 127 + 126 = 253. That is why full weight is copied above
          // instead of being blended.
          shown = PerChannel(pixel, shown,
                             [=](int a, int b) { return a * k / 256 + b * (255 - k) / 256; });
        }
      }
    }
    EXPECT_TRUE(ScreenEquals(expected)) << put;
  }
}

TEST_F(GeometryTest, ZoomScalesEachDirectionAboutThePivot) {
  ShowCoded({200, 100}, {-8, 7});
  DrawAt(10, kEffectZoom, {20, 10, -5, 700, 50, 100});
  EXPECT_TRUE(ScreenShows(
      [](int x, int y) {
        // Four screen columns show one picture column, and each screen row skips a picture row.
        // The pivot {110, 45} lies at {392, 307}; adding 2 makes column 110 cover 390 to 393. The
        // shift rounds down, so 389 shows column 109, where a division would give 110 again.
        return Point{110 + ((x - 392 + 2) >> 2), 45 + (y - 307) * 2};
      },
      {200, 100}));
}

TEST_F(GeometryTest, RotationAndZoomPutByKeyOrMask) {
  const Rect area{355, 265, 90, 70};
  // Builds the expected colour for an opacity in 256ths. `copies` tells whether full weight copies
  // the pixel or goes through the blend, which darkens it slightly.
  const auto blended = [&](int opacity, bool copies) {
    return [=, this](Point at, Pixel below) {
      const int mask = figure.mask[at.y * 90 + at.x];
      const int k = mask * opacity / 256;
      // Tested on the mask and not on k. A mask of 2 at opacity 102 gives k = 0 and still goes
      // through the blend, which takes a channel of 255 below down to 254.
      if (mask == 0) return below;
      if (k == 255 && copies) return figure.At(at.x, at.y);
      return PerChannel(figure.At(at.x, at.y), below,
                        [=](int a, int b) { return a * k / 256 + b * (255 - k) / 256; });
    };
  };
  const auto zoom = [&](int put, int opacity) {
    DrawAt(0, kEffectZoom, {20, 0, 0, 100, 100, 100, 100, 0, 0, put, opacity});
  };
  Show(figure);
  DrawAt(0, kEffectRotateZoom, {20, 0, 0, 0, 0, 100, 100, 7});
  EXPECT_TRUE(ScreenIs(blended(256, true), area));
  zoom(2, 100);
  EXPECT_TRUE(ScreenIs(blended(256, true), area));
  // 40 percent is 102 of 256, with the fraction cut.
  zoom(2, 40);
  EXPECT_TRUE(ScreenIs(blended(102, true), area));
  zoom(3, 100);
  EXPECT_TRUE(ScreenIs(blended(256, false), area));

  Image keyed = RandomImage({90, 70}, 4);
  // A second pixel with the key colour shows that the key works away from the corner too. Without
  // a mask, mode 2 falls back on this key and the opacity of 40 changes nothing.
  keyed.At(5, 6) = keyed.At(0, 0);
  Show(keyed);
  zoom(2, 40);
  EXPECT_TRUE(ScreenIs(
      [&](Point at, Pixel below) {
        return keyed.At(at.x, at.y) == keyed.At(0, 0) ? below : keyed.At(at.x, at.y);
      },
      area));
}

/// One pixel at a time and in place, with a blend of 30 percent.
Image BlurByZoom(Image screen, Point center, double zoom) {
  // Lists target and source positions along one axis, from a screen edge towards the centre. With
  // a centre of 300 and a zoom of 130 the edge column 0 reads from 69.23, and each further column
  // advances the source by 0.769.
  const auto walk = [=](bool fromEnd, int middle, int length) {
    const int count = fromEnd ? length - middle : middle;
    const double edge = ((fromEnd ? length : 0) - middle) * 100 / zoom + middle;
    // At a zoom of 100 the far edge would map to `length`, one past the last pixel; the limit
    // keeps it inside.
    const int start = std::min(ToInt(edge * 65536), length * 65536 - 1);
    std::vector<std::pair<int, int>> steps;
    // A centre on the screen's edge gives a count of 0 on that side, so the division by `count`
    // below is never reached.
    for (int i = 0; i < count; ++i) {
      steps.emplace_back(fromEnd ? length - 1 - i : i,
                         (start + i * ToInt((middle - edge) / count * 65536)) >> 16);
    }
    return steps;
  };
  // Odd quarters start from the right edge, the last two from the bottom. The order within a
  // quarter matters because reading and writing share one image.
  for (int quarter = 0; quarter < 4; ++quarter) {
    const auto columns = walk(quarter % 2 == 1, center.x, kW);
    for (const auto& [y, sourceY] : walk(quarter >= 2, center.y, kH)) {
      for (const auto& [x, sourceX] : columns) {
        // 30 percent of 256 is cut to 76, and 179 is 255 - 76.
        screen.At(x, y) = PerChannel(screen.At(sourceX, sourceY), screen.At(x, y),
                                     [](int a, int b) { return (76 * a + 179 * b) / 256; });
      }
    }
  }
  return screen;
}

TEST_F(GeometryTest, ZoomBlurEqualsAPlainWalkFromTheCorners) {
  // The centre moves as well: at frame 10 of 20 it is midway between {300, 200} and {101, 500}, at
  // {200, 350}.
  DrawAt(10, kEffectZoomBlur, {20, 300, 200, 130, 130, 30, 30, 0, 0, 0, 0, 101, 500});
  EXPECT_TRUE(ScreenEquals(BlurByZoom(backdrop, {200, 350}, 130)));
  // So slight that pixels near the centre read what was just written.
  DrawAt(1, kEffectZoomBlur, {100, 333, 222, 101, 100, 30});
  EXPECT_TRUE(ScreenEquals(BlurByZoom(backdrop, {333, 222}, 10001 * 0.01)));
  // At frame 0 the centre would be {-50, 5000}; it is held to the nearest point of the screen, {0,
  // 599}.
  DrawAt(0, kEffectZoomBlur, {20, 400, 300, 130, 130, 30, 30, 0, 0, 0, 0, -50, 5000});
  EXPECT_TRUE(ScreenEquals(BlurByZoom(backdrop, {0, 599}, 130)));
}

TEST_F(GeometryTest, SwirlFollowsThePolarFormula) {
  Image image = CodedImage(kScreenSize, 1);
  image.mask.assign(kScreenPixels, 255);
  Show(image, {7, -9});
  DrawAt(5, kEffectSwirl, {20, 310, 380, -600, 0, 0, 0, 100, 100, 0, 0, 130});
  ExpectScreenShowsAbout([](int x, int y) {
    const double radius = std::hypot(x - 310, y - 380) / (1300 * 0.001);
    // The turn grows with the distance from the centre: a quarter of the way through, 450 of the
    // 600 degrees are left, reached at a scaled radius of 300. A radius of 100 turns by -150
    // degrees.
    const int degrees = ToInt(radius * 10) * -450 / 3000 % 360;
    const double angle = std::atan2(y - 380, x - 310) + degrees / 360.0 * 6.28318;
    // The radius is cut to whole pixels and is at least 1, so even the centre reads a pixel beside
    // it.
    const int length = std::max(ToInt(radius), 1);
    return Point{RoundToInt(length * std::cos(angle)) + 317,
                 RoundToInt(length * std::sin(angle)) + 371};
  });
}

TEST_F(GeometryTest, SwirlScalesTheMaskItNeedsByTheOpacity) {
  // One colour on a picture larger than the screen makes the turning invisible, leaving just the
  // weight to be tested. Without a mask the effect draws nothing.
  Image image = Image::Filled({900, 700}, 0xC86432);
  Show(image, {50, 50});
  DrawAt(20, kEffectSwirl);
  EXPECT_TRUE(ScreenEquals(backdrop));

  image.mask.assign(image.pixels.size(), 201);
  Show(image, {50, 50});
  DrawAt(20, kEffectSwirl, {20, 400, 300, 180, 0, 0, 0, 33});
  EXPECT_TRUE(ScreenIs([](Point, Pixel below) {
    // The weight is the mask of 201 times 33 percent, cut to 66; 190 is 256 - 66.
    return PerChannel(0xC86432, below, [](int a, int b) { return (a * 66 + b * 190) / 256; });
  }));
}

TEST_F(GeometryTest, TileZoomStacksItsPlanesFromTheNewest) {
  Show(figure);
  const CPicture picture = ToPicture(figure);
  // Takes the planes in drawing order, the lowest first. The screen must be copied before layer 0
  // is put back, because the expected planes are drawn over the same screen.
  const auto expectPlanes = [&](std::vector<std::pair<int, int>> depthsAndOpacities) {
    const Image drawn = CopyScreen();
    layers.GetLayerPicture(0).PutWhole({}, false);
    for (const auto& [depth, opacity] : depthsAndOpacities) {
      // Depth 100 shows the 90 by 70 figure at its own size and depth 50 at twice that. Beyond
      // 9000 the width comes out as 0.
      const Size tile{9000 / depth, 7000 / depth};
      // The smallest tiles here are 31 by 24, at depth 290, so 40 to each side of the middle one
      // still cover the screen.
      for (int row = -40; row < 40; ++row) {
        for (int column = -40; column < 40; ++column) {
          const Point at{300 - tile.w / 2 + column * tile.w, 200 - tile.h / 2 + row * tile.h};
          picture.PutStretch(Rect::At(at, tile), picture.GetRect(), opacity, true);
        }
      }
    }
    EXPECT_TRUE(ScreenEquals(drawn));
  };
  ASSERT_TRUE(Start(kEffectTileZoom, {20, 3, 320, 20, -30, 300, 200, 10}));
  Run(2);
  expectPlanes({{290, 55}, {190, 100}, {90, 100}});
  ASSERT_TRUE(Start(kEffectTileZoom, {20, 2, 320, 20, 40, 300, 200, 10}));
  Run(5);
  // The newest plane is now the nearest one, yet it is still drawn first, under the plane at depth
  // 200. Its 55 percent lies midway between 10 and 100.
  expectPlanes({{50, 55}, {200, 100}});
  // A plane of depth 0 is passed over.
  DrawAt(0, kEffectTileZoom, {20, 2, 320, 20, 0, 300, 200});
  expectPlanes({{150, 100}});
  // So is one whose tiles come out empty, and the nearer plane after it is drawn all the same.
  ASSERT_TRUE(Start(kEffectTileZoom, {20, 2, 20000, 20, -19900, 300, 200}));
  Run(1);
  Draw();
  expectPlanes({{100, 100}});
}

TEST_F(GeometryTest, ScreenShakeGoesThroughFourStepsAndEndsOrRepeats) {
  const auto movedBy = [&](Point by) {
    return ScreenIs([&](Point at, Pixel below) {
      return kScreenRect.Contains(at - by) ? backdrop.At(at.x - by.x, at.y - by.y) : below;
    });
  };
  for (const int vertical : {0, 1}) {
    // `vertical` also serves as the repeat flag, so the horizontal shake must be inactive after
    // its fourth step while the vertical one goes on, wound back to frame 0.
    ASSERT_TRUE(Start(kEffectScreenShake, {4, vertical, vertical}));
    for (const int move : {16, -12, -16, 12}) {
      Run(1);
      EXPECT_TRUE(movedBy(vertical ? Point{0, move} : Point{move, 0})) << move;
    }
    EXPECT_EQ(Record().active, vertical);
  }
  EXPECT_EQ(Record().frame, 0);

  DrawAt(1, kEffectLayerShake, {20, 30, 20, 10, 40, 1});
  EXPECT_TRUE(movedBy({18, -12}));
}

TEST_F(GeometryTest, LayerShakeFillsOrRepeatsWhatItUncovers) {
  ShowCoded();
  for (const int fills : {0, 1}) {
    // Half the amplitude, at the hundredths 5 and 55 of a cycle.
    DrawAt(10, kEffectLayerShake, {20, 50, 100, 10, 5, 0, 5, fills, 9, 8, 7, 1});
    EXPECT_TRUE(ScreenIs([=](Point at, Pixel) {
      // The picture has moved right by 20 and up by 40. The uncovered strips at the left and the
      // bottom show the fill colour 9, 8, 7, or else the picture's own pixels at their resting
      // place.
      const Point from = at - Point{20, -40};
      if (kScreenRect.Contains(from)) return CodedPixel(1, from);
      return fills ? 0x090807 : CodedPixel(1, at);
    }));
  }
  Run(10);
  EXPECT_EQ(Record().effectNumber, kEffectNormal);
}

TEST_F(GeometryTest, RowJitterDrawsOnceForEachRowSinksAndSwitchesOff) {
  ShowCoded({100, 80}, {200, 77});
  SeedRandom(5);
  DrawAt(15, kEffectRowJitter, {20, 10, 6});
  const uint32_t after = GetRandomState();
  // Seeding again replays the draws the effect made, so the model can work out each row's shift.
  SeedRandom(5);
  std::vector<int> lefts;
  // There is one draw for each screen row from the picture's top at 300 to the bottom, although
  // the picture has just 80 rows. The equal generator state proves the count. Shifts run from -6
  // to 5 around 200.
  for (int y = 300; y < kH; ++y) lefts.push_back(194 + Random() % 12);
  EXPECT_EQ(GetRandomState(), after);
  EXPECT_TRUE(ScreenIs([&](Point at, Pixel below) {
    if (at.y < 300 || at.y >= 380) return below;
    const Point from{at.x - lefts[at.y - 300], at.y - 300};
    return InRange(from.x, 100) && from != Point{} ? CodedPixel(1, from) : below;
  }));
  Run(5);
  EXPECT_FALSE(Record().active);
}

TEST_F(GeometryTest, MeltRepeatsOneRowDownwards) {
  DrawAt(5, kEffectMelt);
  // At frame 5 row 449 is the last one shown as it is; the rows below repeat it.
  EXPECT_TRUE(ScreenIs([&](Point at, Pixel) { return backdrop.At(at.x, std::min(at.y, 449)); }));
}

TEST_F(GeometryTest, ScrollsWrapAndOnlyTheEndlessOneRepeatsWithoutAJump) {
  const auto scrolledBy = [&](int dx, int dy) {
    return ScreenShows([=](int x, int y) { return Point{Wrap(x - dx, kW), Wrap(y - dy, kH)}; });
  };
  ShowCoded();
  // Seven frames at {-5, 100} give {-35, 700}, and 700 is more than the screen's height, so the
  // wrapping is tested too.
  DrawAt(7, kEffectTileScroll, {20, -5, 100, 1});
  EXPECT_TRUE(scrolledBy(-35, 700));
  // This completes the 20 frames. Going on would show -100 across, but the repetition starts from
  // 0 again, which is the jump.
  layers.AdvanceLayers(13);
  Draw();
  EXPECT_TRUE(scrolledBy(0, 0));

  for (const int loops : {0, 1}) {
    DrawAt(9997, kEffectWrapScroll, {5, -7, 3, loops});
    EXPECT_TRUE(scrolledBy(-7 * 9997, 3 * 9997));
    Run(1);
    layers.SaveLayers();
    layers.RestoreLayers();
    Run(4);
    // Without looping the picture stays where frame 9998 left it. With looping it moves on past
    // 10000 without a break, and saving and restoring in between must not disturb either.
    const int frames = loops ? 10001 : 9998;
    EXPECT_TRUE(scrolledBy(-7 * frames, 3 * frames));
  }
}

TEST_F(GeometryTest, WaterfallStretchesAndFadesDownItsClippedBand) {
  Show(figure, {}, 7);
  ASSERT_TRUE(Start(kEffectWait, {}, 7));
  for (const int spread : {0, 30}) {
    // Frame 40 has scrolled 100 rows, and is wound back to the frame that has scrolled 30.
    DrawAt(40, kEffectVerticalScroll, {99, -20, -10, 200, 7, 250, spread});
    // At 2.5 rows a frame, frame 40 has gone 100 rows. Less the figure's height of 70 that leaves
    // 30, which is frame 12.
    EXPECT_EQ(Record().frame, 12);
    const auto formula = [&](Point at, Pixel below) {
      // The water speeds up as it falls. With a spread of 30, row 100 has a rate of 8.14 and has
      // fallen 47 picture rows, so it shows row 47 - 30 = 17 at a shade of 79 of 256. With a
      // spread of 0 the rate stays 2.5, and `fallen` avoids dividing by 0.
      const double rate = std::sqrt(2.5 * 2.5 + 2 * (spread * 0.01) * at.y);
      const double fallen = spread ? (rate - 2.5) / (spread * 0.01) * 2.5 : at.y;
      const int row = Wrap(RoundToInt(fallen - 30), 70);
      const int shade = RoundToInt(2.5 / rate * 256);
      const int mask = figure.mask[row * 90 + at.x];
      if (mask == 0) return below;
      const int k = mask == 255 ? shade : shade * mask / 256;
      // Where the mask is full the weights add up to 256, elsewhere to 255.
      const int rest = (mask == 255 ? 256 : 255) - k;
      return PerChannel(figure.At(at.x, row), below,
                        [=](int a, int b) { return (a * k + b * rest) / 256; });
    };
    EXPECT_TRUE(ScreenIs(formula, {-20, -10, 90, 200})) << spread;
  }
  DrawAt(0, kEffectVerticalScroll, {99, 0, 0, 200, 7, 250, 20, 1});
  EXPECT_TRUE(ScreenEquals(backdrop));
}

TEST_F(GeometryTest, TiltScalesEachRowByTheSecantOfItsRay) {
  ShowCoded(kScreenSize, {10, -20});
  // Half way: rays at 30 and 150, a distance of 120, a scale of 150, rows 100 to 499.
  DrawAt(10, kEffectPerspectiveTilt,
         {20, 60, 200, 140, 200, 1, 0, 100, 100, 100, 200, 398, 0, 600});
  const double top = std::atan2(30, 120);
  std::vector<double> steps;
  std::vector<double> rows{20};
  for (int i = 0; i < 400; ++i) {
    // Picture rows passed per screen row: 1 / 1.5 at the top of the band, rising to about 1.03 at
    // the bottom, where the ray is more slanted. The same step scales the columns of its row.
    steps.push_back(std::cos(top) / std::cos(top + i * (std::atan2(150, 120) - top) / 400) / 1.5);
    rows.push_back(rows.back() + steps.back());
  }
  ExpectScreenShowsAbout([&](int x, int y) {
    // ExpectScreenShowsAbout passes over {-1, -1}, so the rows just outside the band are checked
    // separately at the end.
    if (!InRange(y - 100, 400)) return Point{-1, -1};
    return Point{ToInt(390 + (x - 400) * steps[y - 100]), RoundToInt(rows[y - 100])};
  });
  for (const int y : {99, 500}) EXPECT_EQ(ScreenPixel({400, y}), backdrop.At(400, y));
}

TEST_F(GeometryTest, PlaneTilesInPerspectiveScrollsPerDrawAndFogs) {
  Show(figure, {300, 300});
  for (const int masked : {0, 1}) {
    ASSERT_TRUE(Start(kEffectPerspectivePlane,
                      {9999, 100, -1025, 330, 200, 100, 500, 80, masked, 1, 60, -90, 0, 40}));
    // Advancing nine frames without drawing must not scroll the plane. The two drawings do, by
    // -10.25 columns and 3.3 rows each: hence the 379.5 and the 6.6 in the formula.
    layers.AdvanceLayers(9);
    Run(2);
    EXPECT_EQ(Record().frame, 1);
    const auto formula = [&](Point at, Pixel below) {
      // The reciprocal of the distance falls evenly from row to row, from almost 100 at the top to
      // 20000 / (200 - 160) = 500 in row 99.
      const double distance = 20000 / (200 - (at.y + 1) * 160.0 / 100);
      const int64_t step = RoundToInt(distance * 1.25 / 100 * 65536);
      const int x = Wrap((379 * 65536 + 32768 + (at.x - 400) * step) >> 16, 90);
      const int y = ToInt((distance - 100) * 1.25 + 6.6) % 70;
      // Fog begins below row 40 and grows by 1 a row. In row 99 it is 59, which adds 59 to red and
      // takes (59 * 90 + 30) / 60 = 89 from green.
      const int fog = std::max(at.y - 40, 0);
      const Rgb c = ToRgb(figure.At(x, y));
      const Pixel fogged =
          ToPixel({std::min(c.r + fog, 255), std::max(c.g - (fog * 90 + 30) / 60, 0), c.b});
      const int k = masked ? figure.mask[y * 90 + x] : 255;
      if (k == 255) return fogged;
      return PerChannel(fogged, below, [=](int a, int b) { return (a * k + b * (256 - k)) / 256; });
    };
    EXPECT_TRUE(ScreenIs(formula, {0, 0, kW, 100})) << masked;
  }
}

TEST_F(GeometryTest, CentreBandSlidesOpenBetweenItsDelayAndItsHold) {
  ShowCoded({810, 600});
  Show(CodedImage({820, 610}, 2), {}, 13);
  ASSERT_TRUE(Start(kEffectWait, {}, 13));
  // The band opens from frame 10 to frame 30, the hold being the last 10 of 40. Frame 15 is a
  // quarter of that way, 25 of 100; frame 10 already shows a gap of 1 to each side.
  for (const auto& [frame, opening] : {std::pair{9, 0}, {10, 1}, {15, 25}, {30, 100}}) {
    DrawAt(frame, kEffectCenterBand, {40, 100, 13, 10, 10});
    EXPECT_TRUE(ScreenIs([o = opening](Point at, Pixel) {
      if (at.x < 300 || at.x >= 500) return CodedPixel(1, at);
      // The halves slide outwards but are cut at columns 300 and 500, so their outer `o` columns
      // disappear instead of covering the picture beside the band.
      if (at.x < 400 - o) return Coded(at.x + o, at.y);
      return at.x < 400 + o ? CodedPixel(2, at) : Coded(at.x - o, at.y);
    })) << frame;
  }
}

TEST_F(GeometryTest, SliceSlidesItsPartsAlongTheCut) {
  // Taller than the screen, and cut below a screen's height.
  Image image = CodedImage({200, 900}, 1);
  image.mask.assign(image.pixels.size(), 255);
  Show(image, {50, -400});
  // `left` and `right` say how far each part has moved at half of 100. Mode 1 moves the left part,
  // 2 the right, 3 both in opposite directions. The odd 49 belongs to the negative direction, and
  // 35 is 50 times the sine of 45 degrees.
  const struct {
    int degrees, mode;
    Point left, right;
    bool (*isLeft)(Point);
  } cases[] = {
      {0, 1, {0, 50}, {}, [](Point p) { return p.x < 80; }},
      {0, 3, {0, 50}, {0, -49}, [](Point p) { return p.x < 80; }},
      {-45, 2, {}, {35, 35}, [](Point p) { return p.x < RoundToInt(p.y - 700) + 80; }},
      {-120, 1, {50, 0}, {}, [](Point p) { return p.y >= 700; }},
      {90, 1, {-49, 0}, {}, [](Point p) { return p.y < 700; }},
  };
  for (const auto& c : cases) {
    DrawAt(10, kEffectSliceSlide, {20, c.degrees, 100, 80, 700, 2, c.mode});
    const auto source = [&](int x, int y) {
      const Point left = Point{x - 50, y + 400} - c.left;
      const Point right = Point{x - 50, y + 400} - c.right;
      // The right part is asked first, so it wins where the two overlap. Where neither part has a
      // pixel, the backdrop shows.
      if (Rect::At({}, image.size).Contains(right) && !c.isLeft(right)) return right;
      return c.isLeft(left) ? left : Point{-1, -1};
    };
    EXPECT_TRUE(ScreenShows(source, image.size)) << c.degrees << ' ' << c.mode;
  }
}

}  // namespace
}  // namespace hextale
