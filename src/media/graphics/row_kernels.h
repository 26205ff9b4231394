// The vector loops behind all drawing, chosen at run time for the processor. Each works on `count`
// pixels (none when that is not positive), on all four bytes alike unless it says otherwise, and
// touches nothing beyond them. `out` may be one of the inputs, but must not overlap one otherwise.
// For a loop that these cannot express, see vector_pixels-inl.h.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/color.h"

namespace hextale {

/// Weights are 256ths, from 0 to this.
inline constexpr int kFullWeight = 256;

/// The weight of a percentage, which is clamped to 0..100.
constexpr int PercentToWeight(int percent) {
  return std::clamp(percent, 0, 100) * kFullWeight / 100;
}

/// Where a mix of two bytes drops its fraction. The two differ by up to a step.
enum class Rounding {
  kOnce,      ///< (a * weightA + b * weightB) >> 8
  kEachTerm,  ///< (a * weightA >> 8) + (b * weightB >> 8)
};

/// Weights are clamped to 0..kFullWeight. They may add up to more: the result saturates.
struct MixWeights {
  int a = kFullWeight;
  int b = 0;
  Rounding rounding = Rounding::kOnce;
};

/// How a mask value m blends a source over what is there. 0 leaves it alone. Otherwise the source
/// weighs k = m * opacity >> 8 and what is there `whole` - k; a k of 255 copies the source.
struct MaskRule {
  int whole = kFullWeight;  ///< 255 or 256.
  Rounding rounding = Rounding::kEachTerm;
  int opacity = kFullWeight;  ///< Clamped to 0..kFullWeight.
  /// Has m = 255 use the weights `opacity` and kFullWeight - `opacity` instead.
  bool solidIsExact = false;
  /// Has a k of 255 blend like any other.
  bool neverCopies = false;
};

void FillRow(Pixel* out, Pixel color, int count);

/// Takes `colors` wherever `source` differs from the key. Often the two are the same row.
void CopyKeyedRow(Pixel* out, const Pixel* colors, const Pixel* source, Pixel key, int count);

void MixRow(Pixel* out, const Pixel* a, const Pixel* b, MixWeights weights, int count);
void MixColorRow(Pixel* out, const Pixel* a, Pixel b, MixWeights weights, int count);

/// Blends `source` over `out`.
void MaskBlendRow(Pixel* out, const Pixel* source, const uint8_t* mask, MaskRule rule, int count);

/// One of the two rows of a cross-fade.
struct FadingRow {
  const Pixel* pixels;
  const uint8_t* mask;
  int weight;  ///< 0..kFullWeight.
};

/// Each row takes its weight times its mask of `out`, which keeps the remainder, or is darkened by
/// the excess.
void CrossFadeRow(Pixel* out, FadingRow a, FadingRow b, int count);

/// a + b, saturating.
void AddRow(Pixel* out, const Pixel* a, const Pixel* b, int count);

/// Adds a signed offset to each channel, saturating. Keeps the top byte.
void AddColorRow(Pixel* out, const Pixel* source, Rgb offset, int count);

/// channel * weight >> 8, each weight clamped to 0..kFullWeight. Clears the top byte.
void ScaleRow(Pixel* out, const Pixel* source, Rgb weights, int count);

/// (channel * weight >> 15) + the channel of `tint`, saturating; the weight is 0..32767. Clears the
/// top byte.
void TintRow(Pixel* out, const Pixel* source, int weight, Pixel tint, int count);

/// Grey of the level ((29 * blue + 150 * green) >> 8) + (76 * red >> 8).
void GreyRow(Pixel* out, const Pixel* source, int count);

/// Inverts each channel. Keeps the top byte.
void NegateRow(Pixel* out, const Pixel* source, int count);

/// out[i] = source[columns[i]]. The caller keeps every column inside `source`, which is not `out`.
void GatherRow(Pixel* out, const Pixel* source, const int32_t* columns, int count);

}  // namespace hextale
