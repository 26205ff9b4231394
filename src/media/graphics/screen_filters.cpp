#include "media/graphics/screen_filters.h"

#include "media/graphics/row_kernels.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

Rgb RepeatChannels(Rgb values, int same) {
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
  const int weight = TintWeight(colorPercent == -1 ? 100 - int64_t{screenPercent} : colorPercent);
  const Rgb c = ToRgb(ToPixel(RepeatChannels(color, kSameChannel)));
  const Pixel tint = ToPixel({c.r * weight >> 15, c.g * weight >> 15, c.b * weight >> 15});
  TintRow(GetScreenBuffer(), GetScreenBuffer(), TintWeight(screenPercent), tint, kScreenPixels);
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
