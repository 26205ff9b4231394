/*
 * Checks how changed screen areas are collected, when a full redraw takes their place and how they
 * reach the window. BeginUpdateFrame closes one frame's list and opens the next, so results depend
 * on where it is called. The last test converts pixels directly, without the fixture.
 */
#include "media/graphics/screen.h"

#include <algorithm>
#include <vector>

#include "base/bytes.h"
#include "media/graphics/display.h"
#include "media/graphics/graphics_system.h"
#include "platform/headless/headless_window.h"
#include "support/platform_test.h"

namespace hextale {
namespace {

class Screen : public PlatformTest {
 protected:
  // A requested full redraw lasts two frames, so two frame starts leave none pending.
  Screen() {
    BeginUpdateFrame();
    BeginUpdateFrame();
  }

  CGraphicsSystem graphics;
};

TEST_F(Screen, ListsClippedRectanglesThatAreNotCoveredYet) {
  // The sum 790 + INT32_MAX would overflow, so clipping must avoid it. The third rectangle ends at
  // x = 0 and the fourth lies within the first, so neither is listed; the fifth is only partly
  // covered and stays whole.
  for (const Rect& rect : {Rect{-10, -10, 20, 20},
                           {790, 590, INT32_MAX, 50},
                           {-20, 0, 20, 10},
                           {2, 2, 8, 8},
                           {5, 5, 100, 2},
                           {5, 5, 0, 2}}) {
    AddUpdateRect(rect);
  }
  EXPECT_EQ(std::vector(GetUpdateRects().begin(), GetUpdateRects().end()),
            (std::vector<Rect>{{0, 0, 10, 10}, {790, 590, 10, 10}, {5, 5, 100, 2}}));
  EXPECT_FALSE(IsFullRedraw());
}

TEST_F(Screen, TooManyOrTooLargeRectanglesBecomeOneFullRedraw) {
  for (int i = 0; i < 255; ++i) AddUpdateRect({i, 0, 1, 1});
  EXPECT_FALSE(IsFullRedraw());
  AddUpdateRect({300, 0, 1, 1});
  EXPECT_TRUE(IsFullRedraw());
  // One frame start ends this full redraw, unlike a requested one.
  BeginUpdateFrame();
  AddUpdateRect({0, 0, 800, 300});
  EXPECT_FALSE(IsFullRedraw());
  AddUpdateRect({0, 300, 800, 300});
  EXPECT_TRUE(IsFullRedraw());
}

TEST_F(Screen, OnlyWhatWasReportedIsPresentedAndARequestLastsTwoFrames) {
  HeadlessWindow window(GetClock(), {.screenSize = kScreenSize});
  CDisplay display(window, /*waitVSync=*/true);
  const auto presentFrameOf = [&](Pixel color) {
    std::fill_n(GetScreenBuffer(), kScreenPixels, color);
    display.UpdateBackBuffer();
    display.PresentBackBuffer();
    BeginUpdateFrame();
    return std::ranges::count(window.GetPresented(), color);
  };
  AddUpdateRect({3, 4, 5, 6});
  AddUpdateRect({100, 4, 1, 1});
  // The two areas have 5 * 6 + 1 = 31 pixels, and both go out with a single wait.
  EXPECT_EQ(presentFrameOf(1), 31);
  EXPECT_EQ(window.GetVSyncWaits(), 1);
  RequestFullRedraw();
  EXPECT_EQ(presentFrameOf(2), kScreenPixels);
  EXPECT_EQ(presentFrameOf(3), kScreenPixels);
  EXPECT_EQ(presentFrameOf(4), 0);
}

TEST(ConvertRect, WritesEachFormatUpToTheEndOfTheRow) {
  const struct {
    PixelFormat format;
    Bytes pixel;
    int firstColumn;
  } cases[] = {
      {PixelFormat::k565, {0xAA, 0x11}, 792},   {PixelFormat::k555, {0xCA, 0x08}, 792},
      {PixelFormat::k24, {86, 52, 18}, 792},    {PixelFormat::k24Swapped, {18, 52, 86}, 792},
      {PixelFormat::k32, {86, 52, 18, 0}, 797}, {PixelFormat::k32Swapped, {18, 52, 86, 0}, 796}};
  const std::vector<Pixel> source(kScreenPixels, ToPixel({18, 52, 86}));
  for (const auto& [format, pixel, firstColumn] : cases) {
    const int pitch = kScreenWidth * pixel.size();
    Bytes bits(3 * pitch), expected(bits);
    // Writing may begin left of the requested column 797, at 792 or 796 in some formats. The rows
    // above and below must stay zero.
    for (int x = firstColumn; x < kScreenWidth; ++x) {
      std::ranges::copy(pixel, &expected[pitch + x * pixel.size()]);
    }
    ConvertRect(source.data(), {bits.data(), pitch, format}, {797, 1, 3, 1});
    EXPECT_EQ(bits, expected) << static_cast<int>(format);
  }
}

}  // namespace
}  // namespace hextale
