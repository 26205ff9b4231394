#include "effects/geometry/box_blur.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "media/graphics/picture.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

constexpr int kRowBytes = kScreenWidth * sizeof(Pixel);

/// A sum for every byte of a row. Loops of this fixed length are vectorised by the compiler.
using ByteSums = std::array<uint16_t, kRowBytes>;
/// The four sums of one pixel, added and subtracted at once.
using PixelSums = uint64_t;

/// Where the window of screen column or row `index` starts.
int WindowStart(int index, int extent, int window) {
  return index * (extent - window + 1) / extent;
}

template <int kSign>
void Accumulate(ByteSums& sums, const Pixel* row) {
  const auto* __restrict bytes = reinterpret_cast<const uint8_t*>(row);
  uint16_t* __restrict out = sums.data();
  for (int i = 0; i < kRowBytes; ++i) out[i] += kSign * bytes[i];
}

/// Adds up `width` neighbouring columns for each pixel of a screen row.
void SumAcross(const ByteSums& columns, int width, ByteSums& windows) {
  // The running totals overflow from one sum into the next, but their differences do not.
  std::array<PixelSums, kScreenWidth + 1> totals;
  totals[0] = 0;
  for (int x = 0; x < kScreenWidth; ++x) {
    PixelSums column;
    std::memcpy(&column, &columns[x * sizeof(Pixel)], sizeof column);
    totals[x + 1] = totals[x] + column;
  }
  for (int x = 0; x < kScreenWidth; ++x) {
    const int start = WindowStart(x, kScreenWidth, width);
    const PixelSums window = totals[start + width] - totals[start];
    std::memcpy(&windows[x * sizeof(Pixel)], &window, sizeof window);
  }
}

/// Divides by way of 15-bit factors, which leaves every byte even.
void StoreAverages(const ByteSums& sums, int area, Pixel* row) {
  const auto reciprocal = static_cast<uint16_t>(std::min(65536 / area, 32767));
  const uint16_t* __restrict in = sums.data();
  auto* __restrict bytes = reinterpret_cast<uint8_t*>(row);
  for (int i = 0; i < kRowBytes; ++i) bytes[i] = 2 * (in[i] / 2 * reciprocal >> 16);
}

}  // namespace

void PutBoxBlurred(const CPicture& picture, Point origin, Size window) {
  const auto pictureRow = [&](int y) { return picture.GetRow(origin.y + y) + origin.x; };
  ByteSums columns{};
  ByteSums windows;
  for (int y = 0; y < window.h; ++y) Accumulate<1>(columns, pictureRow(y));

  int top = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    if (WindowStart(y, kScreenHeight, window.h) > top) {
      Accumulate<-1>(columns, pictureRow(top));
      Accumulate<1>(columns, pictureRow(top + window.h));
      ++top;
    }
    SumAcross(columns, window.w, windows);
    StoreAverages(windows, window.w * window.h, GetScreenRow(y));
  }
}

}  // namespace hextale
