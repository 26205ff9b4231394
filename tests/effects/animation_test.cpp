/*
 * Checks effects that move, turn pages or play cells by comparing the whole screen with a picture
 * built independently. A test shows pictures on layers, starts an effect with an argument list,
 * goes to a frame and draws it. The expected screen comes either from the plain drawing calls of
 * CPicture or from a formula for each pixel. Coded pictures, whose pixels tell their own place,
 * reveal which cell was drawn; random ones reveal errors in blending. Missing arguments are left
 * to the effect's defaults, so short lists test those as well.
 */
#include <fmt/core.h>

#include "base/random.h"
#include "effects/effect_test.h"
#include "media/graphics/dwq_format.h"
#include "media/graphics/primitives.h"

namespace hextale {
namespace {

class AnimationTest : public EffectTest {
 protected:
  /// Whether the screen is the backdrop and what `draw` puts on it.
  testing::AssertionResult ScreenShows(const std::function<void()>& draw) {
    // The copy has to come first: the expected picture is painted onto the same screen, after
    // layer 0 has covered all that the effect drew.
    const Image drawn = CopyScreen();
    layers.GetLayerPicture(0).PutWhole({}, false);
    draw();
    return ScreenEquals(drawn);
  }

  testing::AssertionResult ScreenIsBare() const { return ScreenEquals(backdrop); }

  const CPicture& Picture(int layer = kLayer) { return layers.GetLayerPicture(layer); }
};

TEST_F(AnimationTest, FlipbookTurnsThroughTheLayers) {
  const auto placeOf = [](int layer) { return Point{layer * 30, layer}; };
  // The pictures are hidden by the wait effect, so what appears comes from the flipbook alone.
  // Each has a place of its own, so a wrong layer cannot pass for the right one.
  for (int layer = 12; layer < kLayerCount; ++layer) {
    Show(RandomImage({20, 10}, layer, true), placeOf(layer), layer);
    Start(kEffectWait, {}, layer);
  }
  Show(RandomImage({20, 10}, 9));
  // By default the pages stop at the last one, so frame 20 shows layer 15. {20, 3, 2, 1} goes
  // round three pages of two frames: frame 9 is in turn 9 / 2 = 4, and 4 % 3 = 1 gives layer 13.
  // Counting from layer 14, frame 3 would reach 17, but 15 is the highest layer shown. A page
  // count of 0 stays on the first page.
  const struct {
    std::vector<int32_t> arguments;
    int frame, layer, percent;
  } cases[] = {
      {{}, 0, 12, 100},
      {{}, 2, 14, 100},
      {{}, 20, 15, 100},
      {{20, 2}, 7, 13, 100},
      {{20, 4, 1, 0, 14}, 3, 15, 100},
      {{20, 3, 2, 1}, 9, 13, 100},
      {{20, 0, 0, 1}, 9, 12, 100},
      {{20, 4, 1, 0, 12, 0, 40}, 0, 12, 40},
      {{20, 4, 1, 0, 12, 0, 80, 0, 2}, 5, 15, 40},
      {{20, 3, 2, 0, 12, 0, 100, 100, 0, 10, 1}, 8, 13, 100},
  };
  for (const auto& c : cases) {
    DrawAt(c.frame, kEffectLayerFlipbook, c.arguments);
    EXPECT_TRUE(ScreenShows([&] {
      Picture(c.layer).PutTranslucent(placeOf(c.layer), {0, 0, 20, 10}, c.percent);
    })) << testing::PrintToString(c.arguments);
  }
}

TEST_F(AnimationTest, FlipbookFromTheLowestLayersIsOpaqueOrTransparent) {
  Show(RandomImage({20, 10}, 2, true), {5, 6}, 1);
  Start(kEffectWait, {}, 1);
  for (const int firstLayer : {0, 1}) {
    // Both rounds end on layer 1, as 0 + 1 and as 1 + 0. The opacity of 30 has no effect here; the
    // first layer alone decides whether the picture is drawn transparent.
    DrawAt(1 - firstLayer, kEffectLayerFlipbook, {20, 2, 1, 0, firstLayer, 0, 30});
    EXPECT_TRUE(ScreenShows([&] { Picture(1).PutWhole({5, 6}, firstLayer == 1); }));
  }
}

TEST_F(AnimationTest, MoveGlidesAndKeepsItsEnd) {
  Show(RandomImage({20, 10}, 2), {100, 50});
  layers.SetLayerRect(kLayer, LayerRectType::kDestTo, {200, 10, 8, 6});
  layers.SetLayerRect(kLayer, LayerRectType::kSourceTo, {3, 2, 8, 6});
  DrawAt(5, kEffectMove);
  // Five of the default 20 frames are a quarter of the way: 100 + 100 / 4 = 125 and 50 - 40 / 4 =
  // 40. The picture is still drawn whole, and the smaller source rectangle is in the record once
  // the move ends, at frame 5 + 15.
  EXPECT_TRUE(ScreenShows([&] { Picture().PutWhole({125, 40}, true); }));
  layers.AdvanceLayers(15);
  EXPECT_EQ(Record().effectNumber, kEffectNormal);
  EXPECT_EQ(Record().dest, (Rect{200, 10, 8, 6}));
  EXPECT_EQ(Record().source, (Rect{3, 2, 8, 6}));
}

TEST_F(AnimationTest, MoveFadeFollowsItsPathAndItsOwnClocks) {
  constexpr Point kPlace{300, 300};
  Show(RandomImage({20, 10}, 2, true), kPlace);
  // Draw n stands n steps along the path, not n - 1. In the first case two of eight steps lead
  // from 100, 50 towards 200, -53: x is 100 + 25, and y is 50 - 25.75, which comes out as 25. When
  // looping over four steps, the fifth draw is at step 1, so it shows a quarter of the way and 80
  // / 4 = 20 percent. A fade with its own length of 10 and mode 30 is at a quarter after five
  // steps, since that curve is a square.
  const struct {
    std::vector<int32_t> arguments;
    int draws;
    Point offset;
    int percent;
  } cases[] = {
      {{8, 0, 1, 1, 8, 0, 0, 100, 50, 200, -53}, 2, {125, 25}, 100},
      {{8, 1, 1, 1, 8, 0, 0, 100, 50, 200, -50}, 2, {115, 36}, 100},
      {{8, 2, 1, 1, 8, 0, 0, 100, 80, 200, -40}, 4, {100, 30}, 100},
      {{8, 3, 0, 1, 8, 0, 0, 100, 80, 200, -40}, 4, {0, 0}, 100},
      // Past the effect's end: looping, and standing still.
      {{2, 0, 1, 1, 4, 0, 0, 0, 0, 100, 0, 80, 0}, 5, {25, 0}, 20},
      {{2, 0, 1, 0, 4, 0, 0, 0, 0, 100, 0, 80, 0}, 5, {100, 0}, 80},
      // The fade takes over the move's easing, unless it has its own.
      {{8, 0, 1, 1, 8, 2, 4, 0, 0, 100, 0, 60, 0}, 2, {50, 0}, 30},
      {{8, 0, 1, 1, 4, 0, 0, 0, 0, 100, 0, 100, 0, 0, 10, 30}, 5, {25, 0}, 25},
      {{8, 0, 1, 1, 8, 0, 0, 0, 0, 0, 0, 35}, 1, {0, 0}, 35},
  };
  for (const auto& c : cases) {
    // The table counts draws, so the frames are really drawn one after another instead of being
    // jumped over as in DrawAt.
    Start(kEffectMoveFade, c.arguments);
    Run(c.draws);
    EXPECT_TRUE(ScreenShows([&] {
      // At full opacity the third argument chooses between transparent and opaque drawing; below
      // that the mask is used in any case.
      if (c.percent == 100) return void(Picture().PutWhole(kPlace + c.offset, c.arguments[2]));
      Picture().PutTranslucent(kPlace + c.offset, {0, 0, 20, 10}, c.percent);
    })) << testing::PrintToString(c.arguments);
  }
}

TEST_F(AnimationTest, SpriteRunsThroughItsSheetAndStopsShort) {
  Show(CodedImage({35, 40}, 1));
  // Cells are counted along the rows, and a sheet 35 wide holds three whole cells of 10, so cell 4
  // is at 10, 8. The place runs from the second pair to the first in length - 1 steps: at frame 7
  // of 20, x is 190 * 7 / 19 = 70 and y is 38 - 14 = 24. A length of 1 leaves no steps to divide
  // by and stays at the start. With 6 as the last argument the cells repeat after six, so frame 9
  // shows cell 3.
  const struct {
    std::vector<int32_t> arguments;
    int frame;
    Point at, cell;
  } cases[] = {
      {{20, 10, 8, 1, 50, 60}, 4, {50, 60}, {10, 8}},
      {{20, 10, 8, 3, 190, 0, 0, 38}, 7, {70, 24}, {20, 0}},
      {{20, 10, 8, 1, 190, 0, 0, 38, 0, 4}, 19, {180, 2}, {20, 0}},
      {{1, 10, 8, 0, 190, 0, 7, 38}, 0, {7, 38}, {0, 0}},
      {{20, 10, 8, 1, 190, 0, 0, 0, 0, 0, 100, 100, 0, 0, 6}, 9, {30, 0}, {0, 8}},
  };
  for (const auto& c : cases) {
    DrawAt(c.frame, kEffectSpriteAnimation, c.arguments);
    EXPECT_TRUE(ScreenIs([&](Point at, Pixel) { return CodedPixel(1, c.cell + at); },
                         Rect::At(c.at, {10, 8})))
        << testing::PrintToString(c.arguments);
  }
  DrawAt(20, kEffectSpriteAnimation, {20, 10, 8, 20});
  EXPECT_TRUE(ScreenIsBare());
  // A cell of 41 rows does not fit into the sheet's 40, so there is nothing to draw, although the
  // effect starts.
  DrawAt(0, kEffectSpriteAnimation, {20, 10, 41});
  EXPECT_TRUE(ScreenIsBare());
}

TEST_F(AnimationTest, SpriteIsBlendedByItsMaskAndOpacity) {
  constexpr Rect kCell{0, 0, 10, 8};
  Show(RandomImage(kCell.GetSize(), 2, true));
  DrawAt(0, kEffectSpriteAnimation, {11, 10, 8, 20, 0, 0, 0, 0, 7, 0, 0, 0});
  EXPECT_TRUE(ScreenShows([&] { Picture().Put({}, kCell, true); }));
  DrawAt(0, kEffectSpriteAnimation, {11, 10, 8, 20, 0, 0, 0, 0, 2, 0, 0});
  EXPECT_TRUE(ScreenShows([&] { Picture().PutMasked({}, kCell); }));
  // The opacity falls from 100 to 0 in 11 - 1 = 10 steps, so frame 3 has 70 percent.
  DrawAt(3, kEffectSpriteAnimation, {11, 10, 8, 20, 0, 0, 0, 0, 2, 0, 0});
  EXPECT_TRUE(ScreenShows([&] { Picture().PutTranslucent({}, kCell, 70); }));
}

TEST_F(AnimationTest, CaptureHoldsTheLayersUpToItsOwn) {
  Show(Image::Filled({10, 10}, 0x112233), {}, 1);
  Show(Image::Filled({20, 20}, 0x445566), {}, 2);
  // The capture runs on layer 1, between the two squares. Restoring it has to bring back the
  // backdrop and the small square, and to wipe out the larger one of layer 2, which was drawn
  // later.
  DrawAt(0, kEffectCapture, {}, 1);
  layers.RestoreCapture();
  EXPECT_TRUE(ScreenIs([](Point, Pixel) { return 0x112233; }, {0, 0, 10, 10}));
}

TEST_F(AnimationTest, IntervalShowsTheFirstFrameAndItsOwn) {
  Show(CodedImage({2, 1}, 1));
  const auto play = [&] {
    std::string shown;
    for (int frame = 0; frame < 10; ++frame) {
      Run(1);
      shown += ScreenPixel({1, 0}) == CodedPixel(1, {1, 0}) ? '#' : '.';
    }
    return shown;
  };
  // Frame 0 is lit in addition to the three frames from frame 4 on. Resuming after ten frames has
  // to give the same pattern again, so it starts the effect over.
  Start(kEffectShowInterval, {20, 4, 3});
  EXPECT_EQ(play(), "#...###...");
  layers.ResumeEffects();
  EXPECT_EQ(play(), "#...###...");
}

class FileAnimationTest : public AnimationTest {
 protected:
  static constexpr Pixel kOddRows = 0x102030;

  /// Even rows are `color`.
  void WriteFrame(std::string_view digits, Pixel color, BitmapHeaders headers = kTwoColors,
                  int indices = kScreenWidth * kScreenHeight) {
    // Lays out 64 bytes of head, the bitmap headers, the palette and then one palette index for
    // each pixel, with the top row first.
    ByteWriter file;
    file.AppendZeros(64);
    file.Write(headers);
    // The highest byte is set in the file but not in the expected color, so a reader that kept it
    // would fail the comparison.
    file.Write(color | 0xFF000000);
    file.Write(kOddRows);
    // Unless exactly two colors are announced, the palette is filled up to 256 entries: the two
    // above and 254 of zeros. Otherwise the rows would begin too early.
    if (headers.colorsUsed != 2) file.AppendZeros(254 * sizeof(Pixel));
    Bytes rows(indices);
    // Palette entry 0 on even rows and 1 on odd ones, so a picture read upside down or shifted by
    // a row does not match.
    for (int i = 0; i < indices; ++i) rows[i] = i / kScreenWidth % 2;
    file.Append(rows);
    folder.Write(fmt::format("dwq\\an\\an{}.dwq", digits), file.GetBytes());
  }

  testing::AssertionResult ScreenIsFrame(Pixel color, int rows = kScreenHeight) const {
    return ScreenIs([&](Point at, Pixel) { return at.y % 2 == 0 ? color : kOddRows; },
                    {0, 0, kScreenWidth, rows});
  }

  // Default arguments are looked up in the complete class, so WriteFrame can name this constant
  // although it stands further down.
  static constexpr BitmapHeaders kTwoColors{.bitCount = 8, .colorsUsed = 2};
};

TEST_F(FileAnimationTest, ReadsTheFileOfEachFrameAndKeepsTheLast) {
  WriteFrame("007000", 0xA00000);
  WriteFrame("007012", 0x00B000, {.bitCount = 8});
  // A file lasts two frames, so frame 24 needs number 24 / 2 = 12. Frame 26 is past the end and
  // would need 13; it has to keep showing 12, the file of the last frame, 25.
  for (const auto& [frame, color] : {std::pair{1, 0xA00000}, {24, 0x00B000}, {26, 0x00B000}}) {
    DrawAt(frame, kEffectFileAnimation, {26, 7, 2});
    EXPECT_TRUE(ScreenIsFrame(color)) << frame;
  }
  // Frame 2 asks for number 1, which was not written; a missing file draws nothing.
  DrawAt(2, kEffectFileAnimation, {26, 7, 2});
  EXPECT_TRUE(ScreenIsBare());
}

TEST_F(FileAnimationTest, ReadsAFileOnlyOnceUntilItIsResumedOrRestarted) {
  WriteFrame("000000", 0xA00000);
  DrawAt(0, kEffectFileAnimation, {20, 0, 5, 1});
  // Frame 0 again, with its file already read: this draw must leave the backdrop alone.
  Draw();
  EXPECT_TRUE(ScreenIsBare());
  layers.ResumeEffects();
  Draw();
  EXPECT_TRUE(ScreenIsFrame(0xA00000));
  DrawAt(0, kEffectFileAnimation, {20, 0, 5, 1});
  EXPECT_TRUE(ScreenIsFrame(0xA00000));
}

TEST_F(FileAnimationTest, DrawsOnlyTheWholeRowsOfAFileThatItUnderstands) {
  WriteFrame("000000", 0xA00000, kTwoColors, 3 * kScreenWidth + 500);
  WriteFrame("000001", 0xA00000, {.bitCount = 24});
  WriteFrame("000002", 0xA00000, {.bitCount = 8, .colorsUsed = 257});
  // What follows a screen of rows, such as a mask, is not read.
  WriteFrame("000003", 0xA00000, kTwoColors, 2 * kScreenWidth * kScreenHeight);
  // The file of frame 0 ends 500 pixels into its fourth row, so three rows count. A row count of 0
  // expects a bare screen, for 24 bits and for 257 colors.
  for (const auto& [frame, rows] : {std::pair{0, 3}, {1, 0}, {2, 0}, {3, kScreenHeight}}) {
    DrawAt(frame, kEffectFileAnimation);
    EXPECT_TRUE(ScreenIsFrame(0xA00000, rows)) << frame;
  }
}

TEST_F(AnimationTest, EllipseChangesBetweenItsDelayAndItsTail) {
  const std::vector<int32_t> arguments = {20,  5, 5,   10,  20, 110, 15,  100, 0,
                                          -50, 0, 100, -95, 50, 60,  250, 160};
  // The change takes the 20 - 5 - 5 = 10 frames between delay and tail, so frame 5 still has the
  // starting values.
  DrawAt(5, kEffectColorEllipse, arguments);
  EXPECT_TRUE(ScreenShows([] { AddColorEllipse({50, 60}, {10, 20}, {100, 0, -50}); }));
  DrawAt(14, kEffectColorEllipse, arguments);
  // Nine tenths of the way: the center is at 50 + 180 and 60 + 90, the width at 10 + 99 rounded by
  // the end values 10 and 110 to 100, and red has gone from 100 to 10.
  EXPECT_TRUE(ScreenShows([] { AddColorEllipse({230, 150}, {100, 16}, {10, 90, -90}); }));
  DrawAt(0, kEffectColorEllipse);
  EXPECT_TRUE(ScreenShows([] { AddColorEllipse({400, 300}, {100, 100}, {128, 128, 128}); }));
  // Frame 4 is before the delay of 5 is over, and frame 15 is the first of the tail.
  for (const auto& [frame, effect] : {std::pair{4, 87}, {15, 87}, {10, 89}}) {
    DrawAt(frame, effect, arguments);
    EXPECT_TRUE(ScreenIsBare()) << frame;
  }
}

// Plays cells from a strip on another layer and turns the frames into text, so that the timing can
// be read at a glance. The strip's own layer waits and draws nothing.
class RandomCellsTest : public AnimationTest {
 protected:
  static constexpr int kStripLayer = 6;
  static constexpr Point kPlace{40, 30};
  static constexpr int kCellWidth = 8;

  RandomCellsTest() {
    Show(CodedImage({4 * kCellWidth, 4}, 1), kPlace, kStripLayer);
    Start(kEffectWait, {}, kStripLayer);
  }

  /// The cell that each frame shows, or a dot. `timing` begins with the parameter for running back.
  std::string Play(std::vector<int32_t> timing, int frames) {
    // The strip has four cells, but the effect is told of three; a 3 in the text would mean that
    // it ran on too far.
    timing.insert(timing.begin(), {0, kCellWidth, 4, 3, kStripLayer});
    Start(kEffectRandomCells, timing);
    std::string cells;
    for (int i = 0; i < frames; ++i) {
      Run(1);
      const Pixel pixel = ScreenPixel(kPlace);
      const bool bare = pixel == backdrop.At(kPlace.x, kPlace.y);
      // The code of a pixel grows by one with each column, so the distance from the strip's first
      // pixel, divided by the cell width, is the cell: 16 / 8 = 2.
      cells += bare ? '.' : static_cast<char>('0' + (pixel - CodedPixel(1, {})) / kCellWidth);
    }
    return cells;
  }
};

TEST_F(RandomCellsTest, PausesAndRuns) {
  // The first pause shows one frame less than later ones: a pause of 3 gives two dots at the start
  // and three between runs. The 0 after the pause leaves nothing to chance, which makes the text
  // predictable.
  EXPECT_EQ(Play({0, 0, 1, 3, 0}, 12), "..012...012.");
  EXPECT_EQ(Play({1, 0, 2, 2, 0}, 13), ".00112222..00");
  // Cut short every time.
  EXPECT_EQ(Play({0, 0, 1, 2, 0, 0, 0, 100}, 8), ".01..01.");
  EXPECT_EQ(Play({1, 0, 1, 2, 0, 0, 0, 100}, 8), ".01..01.");
  // With a voice, by the other pause.
  EXPECT_EQ(Play({0, 1, 1, 40, 80, 1, 0}, 8), "012.012.");
  layers.SetVoicePlaying(false);
  // Without a voice the same arguments show nothing in eight frames, and the effect's own frame
  // may not get past 1.
  EXPECT_EQ(Play({0, 1, 1, 40, 80, 1, 0}, 8), "........");
  EXPECT_LE(Record().frame, 1);
}

TEST_F(RandomCellsTest, DrawsEachPauseAroundItsMean) {
  // The record's parameters are counted from its first parameter integer, so the index in the
  // whole record has to be shifted.
  constexpr int kPauseParam = 43 - EffectLayerRecord::kFirstParamInt;
  for (const int seed : {1, 2, 3}) {
    SeedRandom(seed);
    // The default pause lies between 8 and 71. The number after it is kept too, to prove that
    // starting takes exactly one number from the generator.
    const int pause = 8 + Random() % 64;
    const int nextDraw = Random();
    // Seeding again lets the effect draw the very numbers that were just used for the expectation.
    SeedRandom(seed);
    Start(kEffectRandomCells);
    EXPECT_EQ(Record().params[kPauseParam], pause);
    EXPECT_EQ(Random(), nextDraw);
  }
}

}  // namespace
}  // namespace hextale
