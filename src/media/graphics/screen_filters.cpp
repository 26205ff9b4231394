/*
 * Filters the work buffer in place, passing it to the row kernels as one row of kScreenPixels,
 * which works because its rows lie back to back. Colour arguments first have their repeat markers
 * resolved, and percentages become fixed-point weights. CreateScreen must have run before.
 */
#include "media/graphics/screen_filters.h"

#include "base/arithmetic.h"
#include "media/graphics/row_kernels.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

Rgb RepeatChannels(Rgb values, int same) {
  // Green must be settled before blue, which may copy it: (80, -1, -1) becomes (80, 80, 80).
  if (values.g == same) values.g = values.r;
  if (values.b == same) values.b = values.g;
  return values;
}

/// In 15-bit fixed point, where 100 % falls just short of 1.
int TintWeight(int64_t percent) { return int(std::clamp<int64_t>(percent, 0, 100)) * 32767 / 100; }

}  // namespace

void FilterScreenFill(Rgb color) {
  FillRow(GetScreenBuffer(), ToPixel(RepeatChannels(color, kSameChannel)), kScreenPixels);
}

void FilterScreenBlend(int screenPercent, Rgb color, int colorPercent) {
  // The rest is taken before clamping, so a screenPercent of 120 gives -20 and then weight 0. With
  // 30 it is 70, weight 22936, and a channel of 200 adds 200 * 22936 >> 15 = 139.
  const int weight = TintWeight(colorPercent == -1 ? 100 - int64_t{screenPercent} : colorPercent);
  const auto share = [weight](int channel) { return Saturate(int64_t{channel} * weight >> 15); };
  const Rgb c = RepeatChannels(color, kSameChannel);
  const Rgb shares = {share(c.r), share(c.g), share(c.b)};
  // The colour's share goes into the sum with saturation both ways: a channel above 255 stays
  // bright rather than wrapping round, and a negative one darkens.
  const Rgb added = {std::max(shares.r, 0), std::max(shares.g, 0), std::max(shares.b, 0)};
  const Rgb taken = {std::min(shares.r, 0), std::min(shares.g, 0), std::min(shares.b, 0)};
  TintRow(GetScreenBuffer(), GetScreenBuffer(), TintWeight(screenPercent),
          ToPixel({std::min(added.r, 255), std::min(added.g, 255), std::min(added.b, 255)}),
          kScreenPixels);
  // TintRow can only add, so negative shares need this second pass, skipped when there are none.
  if (taken != Rgb{}) AddColorRow(GetScreenBuffer(), GetScreenBuffer(), taken, kScreenPixels);
}

void FilterScreenScale(Rgb percents) {
  const Rgb p = RepeatChannels(percents, kSameChannel);
  const Rgb weights = {PercentToWeight(p.r), PercentToWeight(p.g), PercentToWeight(p.b)};
  ScaleRow(GetScreenBuffer(), GetScreenBuffer(), weights, kScreenPixels);
}

void FilterScreenAdd(Rgb offset) {
  AddColorRow(GetScreenBuffer(), GetScreenBuffer(), RepeatChannels(offset, kSameOffset),
              kScreenPixels);
}

void FilterScreenGrey() { GreyRow(GetScreenBuffer(), GetScreenBuffer(), kScreenPixels); }

void FilterScreenNegative() { NegateRow(GetScreenBuffer(), GetScreenBuffer(), kScreenPixels); }

}  // namespace hextale
