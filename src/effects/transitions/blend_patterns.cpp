/*
 * Draws one step of a cross-fade, an add, a multiply or a mosaic transition straight onto the
 * screen. The last three describe only the rise towards the midpoint; past it they draw the
 * reversed frame, so the same code leads on to the new picture. The cross-fade has no midpoint and
 * also works without a source.
 */
#include "effects/transitions/blend_patterns.h"

#include <array>

#include "base/random.h"
#include "effects/transitions/transition_kernels.h"
#include "media/graphics/picture.h"
#include "media/graphics/row_kernels.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

/// A random place that lies inside every block, the cut one at the screen's edge included.
int RandomOffsetInBlock(int extent, int block) {
  // With an extent of 100 and blocks of 30, the last block is 10 wide, so offsets run from 0 to 9.
  const int lastBlock = extent % block != 0 ? extent % block : block;
  return Random() % lastBlock;
}

}  // namespace

void CTransitionCrossFade::Run(const CPicture* source, const CPicture* target, int step, int length,
                               Point sourceOffset, Point targetOffset) {
  if (source) return CTransition::Run(source, target, step, length, sourceOffset, targetOffset);

  const auto window = PictureWindow::Place(target, targetOffset);
  if (!window || window->IsPaletted() || step <= 0) return;
  // Returning here also keeps a `length` of zero or less away from the division below.
  if (step >= length) return window->Show();
  target->PutScreenBlend(MulDiv(step, 100, length), window->Origin());
}

void CTransitionCrossFade::Draw(const TransitionFrame& frame) {
  frame.source.Picture().PutScreenCrossFade(frame.target.Picture(), frame.Done(100),
                                            frame.source.Origin(), frame.target.Origin());
}

void CTransitionAdd::Draw(const TransitionFrame& frame) {
  const int half = frame.HalfLength();
  const bool rising = frame.step < half;
  const TransitionFrame rise = rising ? frame : frame.Reversed();
  // Each part is scaled by its own number of steps, because an odd length does not split evenly.
  const int added = MulDiv(rise.step, kFullWeight, rising ? half : frame.length - half);
  for (int y = 0; y < kScreenHeight; ++y) {
    MixRow(GetScreenRow(y), rise.source.Row(y), rise.target.Row(y),
           {kFullWeight, added, Rounding::kEachTerm}, kScreenWidth);
  }
}

void CTransitionMultiply::Draw(const TransitionFrame& frame) {
  const int half = frame.HalfLength();
  const TransitionFrame rise = frame.step <= half ? frame : frame.Reversed();
  const int darkness = MulDiv(rise.step, kFullWeight, half);
  for (int y = 0; y < kScreenHeight; ++y) {
    Pixel* row = GetScreenRow(y);
    MultiplyRow(row, rise.source.Row(y), rise.target.Row(y), kScreenWidth);
    // The product must already be in `row`, which is both input and output here. The weights sum
    // to `kFullWeight`, so the midpoint shows the product alone.
    MixRow(row, rise.source.Row(y), row, {kFullWeight - darkness, darkness}, kScreenWidth);
  }
}

void CTransitionMosaic::Draw(const TransitionFrame& frame) {
  constexpr int kLargestBlock = 64;
  const int half = frame.HalfLength();
  const TransitionFrame rise = frame.step < half ? frame : frame.Reversed();
  const int block = std::min(MulDiv(rise.step + 1, kLargestBlock, half), kLargestBlock);
  // Leaving here also keeps a block size of 0 out of the remainders below.
  if (block <= 1) return rise.source.Put(kScreenRect);

  const int sampleX = RandomOffsetInBlock(kScreenWidth, block);
  const int sampleY = RandomOffsetInBlock(kScreenHeight, block);
  std::array<int32_t, kScreenWidth> columns;
  // In blocks of 16 with `sampleX` 5, columns 32 to 47 all read column 37.
  for (int x = 0; x < kScreenWidth; ++x) columns[x] = x - x % block + sampleX;
  for (int y = 0; y < kScreenHeight; ++y) {
    if (y % block == 0) {
      GatherRow(GetScreenRow(y), rise.source.Row(y + sampleY), columns.data(), kScreenWidth);
    } else {
      // Repeats the row above, so rows must be drawn from the top down.
      std::copy_n(GetScreenRow(y - 1), kScreenWidth, GetScreenRow(y));
    }
  }
}

}  // namespace hextale
