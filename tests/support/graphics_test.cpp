/*
 * Makes test images whose pixels follow from a seed or from their own position, and compares the
 * screen with such an image. The picture makers build an Image first and hand it to ToPicture, so
 * both forms hold the same pixels and mask.
 */
#include "support/graphics_test.h"

#include <fmt/core.h>

#include <algorithm>

#include "authoring/png_writer.h"

namespace hextale {
namespace {

/// Leaves the game's generator alone, whose draws tests may be counting.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}

  Pixel Next() {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    // Leaves the top 24 bits, enough for a colour; the low bits of such a generator repeat after
    // few draws.
    return state_ >> 40;
  }

 private:
  uint64_t state_;
};

}  // namespace

Image RandomImage(Size size, uint32_t seed, bool withMask) {
  Noise noise(seed);
  Image image = Image::Filled(size, 0);
  // Pixels are drawn before the mask, so a seed gives the same ones with or without it.
  for (Pixel& pixel : image.pixels) pixel = noise.Next();
  if (withMask) image.mask.resize(image.pixels.size());
  // The draw less 256 runs from -256 to 511: 100 gives 0, 300 gives 44 and 600 gives 255. Without
  // a mask the loop does nothing.
  for (uint8_t& value : image.mask) value = std::clamp(int(noise.Next() % 768) - 256, 0, 255);
  return image;
}

CPicture RandomPicture(Size size, uint32_t seed, bool withMask) {
  return ToPicture(RandomImage(size, seed, withMask));
}

Image CodedImage(Size size, int id) {
  Image image = Image::Filled(size, 0);
  for (int y = 0; y < size.h; ++y) {
    for (int x = 0; x < size.w; ++x) image.At(x, y) = CodedPixel(id, {x, y});
  }
  return image;
}

CPicture CodedPicture(Size size, int id) { return ToPicture(CodedImage(size, id)); }

CPicture ToPicture(const Image& image) {
  CPicture picture(image.size, !image.mask.empty());
  std::ranges::copy(image.pixels, picture.GetPixels());
  std::ranges::copy(image.mask, picture.GetMask());
  return picture;
}

Image CopyScreen() { return {kScreenSize, {GetScreenBuffer(), GetScreenBuffer() + kScreenPixels}}; }

void FillScreenWithNoise(uint32_t seed) {
  std::ranges::copy(RandomImage(kScreenSize, seed).pixels, GetScreenBuffer());
}

testing::AssertionResult ScreenEquals(const Image& expected) {
  // The comparison reads kScreenPixels pixels from the image, so its size is checked first.
  if (expected.size != kScreenSize) return testing::AssertionFailure() << "not screen-sized";
  const Pixel* screen = GetScreenBuffer();
  if (std::equal(screen, screen + kScreenPixels, expected.pixels.data())) {
    return testing::AssertionSuccess();
  }
  const auto [found, wanted] =
      std::mismatch(screen, screen + kScreenPixels, expected.pixels.data());
  const auto index = found - screen;
  return testing::AssertionFailure()
         << fmt::format("pixel ({}, {}) is {:06X}, not {:06X}", index % kScreenWidth,
                        index / kScreenWidth, *found, *wanted);
}

void WriteScreenPng(const std::string& path) {
  EXPECT_TRUE(WritePng(path, CopyScreen().pixels, kScreenSize)) << path;
}

}  // namespace hextale
