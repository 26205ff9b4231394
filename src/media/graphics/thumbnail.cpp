/*
 * Reduces the work buffer to a small picture by averaging square boxes of pixels, one box for each
 * pixel of the result.
 */
#include "media/graphics/thumbnail.h"

#include "media/graphics/screen.h"

namespace hextale {
namespace {

int BoxSide(int reduction) { return reduction < 1 ? 6 : reduction; }

Pixel AverageBox(Point origin, int side) {
  Rgb sum;
  for (int y = 0; y < side; ++y) {
    const Pixel* row = GetScreenRow(origin.y + y) + origin.x;
    for (int x = 0; x < side; ++x) {
      const Rgb color = ToRgb(row[x]);
      sum = {sum.r + color.r, sum.g + color.g, sum.b + color.b};
    }
  }
  // Rounded down, so an average cannot pass 255: for side 6 it is 1820, and white gives 9180 *
  // 1820 >> 16 = 254.
  const int reciprocal = 65536 / (side * side);
  return ToPixel({sum.r * reciprocal >> 16, sum.g * reciprocal >> 16, sum.b * reciprocal >> 16});
}

}  // namespace

Size GetThumbnailSize(int reduction) {
  const int side = BoxSide(reduction);
  return {kScreenWidth / side / 4 * 4, kScreenHeight / side};
}

std::vector<Pixel> MakeThumbnail(int reduction) {
  const int side = BoxSide(reduction);
  const Size size = GetThumbnailSize(reduction);
  // Centres the columns lost to rounding: side 6 gives 132 boxes, 792 pixels, so 4 are left out on
  // each side.
  const int left = (kScreenWidth - side * size.w) / 2;
  std::vector<Pixel> thumbnail;
  thumbnail.reserve(size.w * size.h);
  for (int y = 0; y < size.h; ++y) {
    for (int x = 0; x < size.w; ++x) {
      thumbnail.push_back(AverageBox({left + x * side, y * side}, side));
    }
  }
  return thumbnail;
}

}  // namespace hextale
