#include "effects/common/box_blur.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "media/graphics/picture.h"
#include "media/graphics/screen.h"

// Has the rest of this file compiled once for each instruction set.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "effects/common/box_blur.cpp"
#include <hwy/foreach_target.h>

#include "media/graphics/vector_pixels-inl.h"

HWY_BEFORE_NAMESPACE();
namespace hextale::HWY_NAMESPACE {
namespace {

constexpr int kRowBytes = kScreenWidth * sizeof(Pixel);

/// A sum for every byte of a row. Loops of this fixed length are vectorised by the compiler.
using ByteSums = std::array<uint16_t, kRowBytes>;
/// The four sums of one pixel, added and subtracted at once.
using PixelSums = uint64_t;
using ColumnStarts = std::array<int, kScreenWidth>;

template <int kSign>
void Accumulate(ByteSums& sums, const Pixel* row) {
  const auto* __restrict bytes = reinterpret_cast<const uint8_t*>(row);
  uint16_t* __restrict out = sums.data();
  for (int i = 0; i < kRowBytes; ++i) out[i] += kSign * bytes[i];
}

/// Adds up `width` neighbouring columns for each pixel of a screen row.
void SumAcross(const ByteSums& columns, const ColumnStarts& starts, int width, ByteSums& windows) {
  // The running totals overflow from one sum into the next, but their differences do not.
  std::array<PixelSums, kScreenWidth + 1> totals;
  totals[0] = 0;
  for (int x = 0; x < kScreenWidth; ++x) {
    PixelSums column;
    std::memcpy(&column, &columns[x * sizeof(Pixel)], sizeof column);
    totals[x + 1] = totals[x] + column;
  }
  for (int x = 0; x < kScreenWidth; ++x) {
    const PixelSums window = totals[starts[x] + width] - totals[starts[x]];
    std::memcpy(&windows[x * sizeof(Pixel)], &window, sizeof window);
  }
}

/// Divides by way of a 15-bit factor, which leaves every byte even.
void StoreAverages(const ByteSums& sums, int area, Pixel* row) {
  const hn::ScalableTag<uint16_t> words;
  const hn::RebindToSigned<decltype(words)> signedWords;
  const hn::Rebind<uint8_t, decltype(words)> bytes;
  static_assert(kRowBytes % hn::MaxLanes(words) == 0);
  const auto reciprocal = hn::Set(words, std::min(65536 / area, 32767));
  for (size_t i = 0; i < sums.size(); i += hn::Lanes(words)) {
    const auto half = hn::MulHigh(hn::ShiftRight<1>(hn::LoadU(words, &sums[i])), reciprocal);
    const auto average = hn::BitCast(signedWords, hn::Add(half, half));
    hn::StoreU(hn::DemoteTo(bytes, average), bytes, reinterpret_cast<uint8_t*>(row) + i);
  }
}

void BoxBlur(const CPicture& picture, Point origin, BlurAxis across, BlurAxis down) {
  const auto pictureRow = [&](int y) { return picture.GetRow(origin.y + y) + origin.x; };
  ColumnStarts starts;
  for (int x = 0; x < kScreenWidth; ++x) starts[x] = across.WindowStart(x);

  ByteSums columns{};
  ByteSums windows;
  int top = down.first;
  for (int y = top; y < top + down.window; ++y) Accumulate<1>(columns, pictureRow(y));

  for (int y = 0; y < kScreenHeight; ++y) {
    if (down.WindowStart(y) > top) {
      Accumulate<-1>(columns, pictureRow(top));
      Accumulate<1>(columns, pictureRow(top + down.window));
      ++top;
    }
    SumAcross(columns, starts, across.window, windows);
    StoreAverages(windows, across.window * down.window, GetScreenRow(y));
  }
}

}  // namespace
}  // namespace hextale::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace hextale {

HWY_EXPORT(BoxBlur);
void PutBoxBlurred(const CPicture& picture, Point origin, BlurAxis across, BlurAxis down) {
  HWY_DYNAMIC_DISPATCH(BoxBlur)(picture, origin, across, down);
}

}  // namespace hextale
#endif
