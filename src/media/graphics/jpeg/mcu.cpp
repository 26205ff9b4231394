#include "media/graphics/jpeg/mcu.h"

#include <cstring>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "media/graphics/jpeg/mcu.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>

// Everything that passes a Row is inlined, so its calling convention does not matter.
#pragma GCC diagnostic ignored "-Wpsabi"

HWY_BEFORE_NAMESPACE();
namespace hextale::HWY_NAMESPACE {
namespace {

// A block is eight wide on every target, so its rows are the compiler's fixed-size vectors.
using Row = int32_t __attribute__((vector_size(kJpegBlockSide * sizeof(int32_t))));
using Rows = Row[kJpegBlockSide];

// Factors in units of 1 / 16384.
constexpr int kRootTwo = 23170;
constexpr int kOddShared = 30274;
constexpr int kOddLow = 17990;
constexpr int kHalfOddHigh = -21407;
constexpr int kRedFromCr = 22970;
constexpr int kGreenFromCr = -11699;
constexpr int kGreenFromCb = -5637;
constexpr int kBlueFromCb = 29032;

HWY_INLINE Row Scale(const Row& x, int factor) { return x * factor >> 14; }

/// The one-dimensional inverse transform of Arai, Agui and Nakajima, down all eight columns.
HWY_INLINE void TransformColumns(Rows& r) {
  const Row sum04 = r[0] + r[4];
  const Row difference04 = r[0] - r[4];
  const Row sum26 = r[2] + r[6];
  const Row rotated26 = Scale(r[2] - r[6], kRootTwo) - sum26;
  const Row even0 = sum04 + sum26;
  const Row even1 = difference04 + rotated26;
  const Row even2 = difference04 - rotated26;
  const Row even3 = sum04 - sum26;

  const Row sum53 = r[5] + r[3];
  const Row difference53 = r[5] - r[3];
  const Row sum17 = r[1] + r[7];
  const Row difference17 = r[1] - r[7];
  const Row shared = Scale(difference53 + difference17, kOddShared);
  const Row odd0 = sum17 + sum53;
  const Row odd1 = (difference53 * kHalfOddHigh >> 13) + shared - odd0;
  const Row odd2 = Scale(sum17 - sum53, kRootTwo) - odd1;
  const Row odd3 = Scale(difference17, kOddLow) - shared + odd2;

  r[0] = even0 + odd0;
  r[1] = even1 + odd1;
  r[2] = even2 + odd2;
  r[3] = even3 - odd3;
  r[4] = even3 + odd3;
  r[5] = even2 - odd2;
  r[6] = even1 - odd1;
  r[7] = even0 - odd0;
}

/// Interleaves two rows within each half.
HWY_INLINE void Zip(Row& a, Row& b) {
  const Row low = __builtin_shufflevector(a, b, 0, 8, 1, 9, 4, 12, 5, 13);
  b = __builtin_shufflevector(a, b, 2, 10, 3, 11, 6, 14, 7, 15);
  a = low;
}

/// Transposes the left and the right square of four rows.
HWY_INLINE void TransposeSquares(Row* r) {
  Zip(r[0], r[2]);
  Zip(r[1], r[3]);
  Zip(r[0], r[1]);
  Zip(r[2], r[3]);
}

HWY_INLINE void Transpose(Rows& r) {
  TransposeSquares(r);
  TransposeSquares(r + 4);
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    const Row left = __builtin_shufflevector(r[i], r[i + 4], 0, 1, 2, 3, 8, 9, 10, 11);
    r[i + 4] = __builtin_shufflevector(r[i], r[i + 4], 4, 5, 6, 7, 12, 13, 14, 15);
    r[i] = left;
  }
}

/// Gives samples around 0 and clears the block.
HWY_INLINE void TakeSamples(JpegBlock& block, Rows& samples) {
  const Row zero{};
#pragma GCC unroll 8
  for (int y = 0; y < kJpegBlockSide; ++y) {
    std::memcpy(&samples[y], &block.values[y * kJpegBlockSide], sizeof(Row));
    std::memcpy(&block.values[y * kJpegBlockSide], &zero, sizeof(Row));
  }
  TransformColumns(samples);
  Transpose(samples);
  TransformColumns(samples);
  Transpose(samples);
#pragma GCC unroll 8
  for (Row& row : samples) row = (row + 16) >> 5;
}

/// What turns a luma sample into each channel.
struct ChannelOffsets {
  Rows red;
  Rows green;
  Rows blue;
};

HWY_INLINE void TakeOffsets(JpegMcu& mcu, ChannelOffsets& offsets) {
  Rows cb;
  Rows cr;
  TakeSamples(mcu.blue, cb);
  TakeSamples(mcu.red, cr);
  for (int y = 0; y < kJpegBlockSide; ++y) {
    offsets.red[y] = 128 + Scale(cr[y], kRedFromCr);
    offsets.green[y] = 128 + Scale(cr[y], kGreenFromCr) + Scale(cb[y], kGreenFromCb);
    offsets.blue[y] = 128 + Scale(cb[y], kBlueFromCb);
  }
}

enum class Columns { kAll, kLeftHalf, kRightHalf };

/// One channel of eight pixels, with that part of the offsets spread over them.
template <Columns kColumns>
HWY_INLINE Row Channel(const Row& luma, const Row& offsets) {
  Row value = offsets;
  if (kColumns == Columns::kLeftHalf)
    value = __builtin_shufflevector(value, value, 0, 0, 1, 1, 2, 2, 3, 3);
  if (kColumns == Columns::kRightHalf)
    value = __builtin_shufflevector(value, value, 4, 4, 5, 5, 6, 6, 7, 7);
  value += luma;
  const Row low{};
  const Row high = low + 255;
  value = value < low ? low : value;
  return value > high ? high : value;
}

/// Renders the luma block whose top is the tile's row `top`.
template <Columns kColumns>
HWY_INLINE void RenderBlock(JpegBlock& block, const ChannelOffsets& offsets, int top, int rowShift,
                            Pixel* pixels, int stride) {
  Rows luma;
  TakeSamples(block, luma);
  for (int y = 0; y < kJpegBlockSide; ++y) {
    const int chromaRow = (top + y) >> rowShift;
    const Row colors = Channel<kColumns>(luma[y], offsets.red[chromaRow]) << 16 |
                       Channel<kColumns>(luma[y], offsets.green[chromaRow]) << 8 |
                       Channel<kColumns>(luma[y], offsets.blue[chromaRow]);
    std::memcpy(pixels + (top + y) * stride, &colors, sizeof(colors));
  }
}

void RenderMcu(JpegMcu& mcu, Pixel* pixels, int stride) {
  ChannelOffsets offsets;
  TakeOffsets(mcu, offsets);
  if (mcu.sampling.w == 1) {
    RenderBlock<Columns::kAll>(mcu.luma[0], offsets, 0, 0, pixels, stride);
    return;
  }
  const int rowShift = mcu.sampling.h - 1;
  for (int row = 0; row < mcu.sampling.h; ++row) {
    const int top = row * kJpegBlockSide;
    RenderBlock<Columns::kLeftHalf>(mcu.luma[2 * row], offsets, top, rowShift, pixels, stride);
    RenderBlock<Columns::kRightHalf>(mcu.luma[2 * row + 1], offsets, top, rowShift,
                                     pixels + kJpegBlockSide, stride);
  }
}

}  // namespace
}  // namespace hextale::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace hextale {

HWY_EXPORT(RenderMcu);

void RenderJpegMcu(JpegMcu& mcu, Pixel* pixels, int stride) {
  HWY_DYNAMIC_DISPATCH(RenderMcu)(mcu, pixels, stride);
}

}  // namespace hextale
#endif
