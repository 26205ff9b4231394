#pragma once

#include <string>
#include <vector>

#include "authoring/picture_writer.h"
#include "media/graphics/graphics_system.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"
#include "support/platform_test.h"

namespace hextale {

/// For tests of anything that loads pictures or draws.
class GraphicsTest : public PlatformTest {
 protected:
  CGraphicsSystem graphics;
};

/// Noise that depends on the seed alone. A third of the mask is 0 and a third is 255.
Image RandomImage(Size size, uint32_t seed, bool withMask = false);
CPicture RandomPicture(Size size, uint32_t seed, bool withMask = false);

/// A pixel that tells where it came from: `id` is 0..15, x and y are 0..1023.
constexpr Pixel CodedPixel(int id, Point at) { return id << 20 | at.y << 10 | at.x; }
/// Made of CodedPixels.
Image CodedImage(Size size, int id);
CPicture CodedPicture(Size size, int id);

/// With a whole bounding box.
CPicture ToPicture(const Image& image);

inline Pixel& ScreenPixel(Point at) { return GetScreenRow(at.y)[at.x]; }
Image CopyScreen();
void FillScreenWithNoise(uint32_t seed);

/// Names the first pixel that differs.
testing::AssertionResult ScreenEquals(const Image& expected);

/// For looking at what a test drew.
void WriteScreenPng(const std::string& path);

}  // namespace hextale
