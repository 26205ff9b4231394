/*
 * Computes the row loops on packed pixels, compiled once for each instruction set, and wraps each
 * in a function that picks the build for the processor at run time. A kernel prepares its weights
 * as plain numbers, then hands ForEachVector a step that loads, computes and stores at one index.
 * The step runs on whole vectors and then on single pixels, so it must not depend on the lane
 * count. Loading before storing is what lets `out` be an input row. GatherRow is an ordinary
 * scalar loop instead.
 */
#include "media/graphics/row_kernels.h"

// Has the rest of this file compiled once for each instruction set.
#undef HWY_TARGET_INCLUDE
// foreach_target.h includes this path again for further targets, so it must be defined before that
// include and follow the file when it moves.
#define HWY_TARGET_INCLUDE "media/graphics/row_kernels.cpp"
#include <hwy/foreach_target.h>

#include "media/graphics/vector_pixels-inl.h"

HWY_BEFORE_NAMESPACE();
namespace hextale::HWY_NAMESPACE {
namespace {

constexpr int kSolid = 255;
constexpr Pixel kColorBits = 0xFFFFFF;
// The sum is 255, not 256, and both terms of the level drop their fractions, so Grey turns white
// into 178 + 75 = 253.
constexpr Rgb kGreyWeights = {76, 150, 29};

int ClampWeight(int weight) { return std::clamp(weight, 0, kFullWeight); }

/// The channels' positive parts.
Pixel PositivePart(int64_t r, int64_t g, int64_t b) {
  const auto part = [](int64_t value) { return int(std::clamp<int64_t>(value, 0, 255)); };
  return ToPixel({part(r), part(g), part(b)});
}

/// `low` and `high` in the two 16-bit lanes of every pixel.
template <typename D>
HWY_INLINE auto WordPairs(D d, int low, int high) {
  // The low lane meets blue in EvenBytes and green in OddBytes, the high lane red and the top
  // byte. A negative `low` would spill into `high`.
  return As<uint16_t>(hn::Set(d, static_cast<Pixel>(high << 16 | low)));
}

template <Rounding kRounding, typename V, typename W>
HWY_INLINE V Mix(V a, W weightA, V b, W weightB) {
  if constexpr (kRounding == Rounding::kOnce) {
    return MixRoundingOnce(a, weightA, b, weightB);
  } else {
    return MixRoundingEachTerm(a, weightA, b, weightB);
  }
}

/// out[i] = change(d, source[i]).
template <typename Change>
HWY_INLINE void Transform(Pixel* out, const Pixel* source, int count, Change change) {
  ForEachVector(count, [=](auto d, int i) HWY_ATTR {
    hn::StoreU(change(d, hn::LoadU(d, source + i)), d, out + i);
  });
}

void Fill(Pixel* out, Pixel color, int count) {
  ForEachVector(count, [=](auto d, int i) HWY_ATTR { hn::StoreU(hn::Set(d, color), d, out + i); });
}

void CopyKeyed(Pixel* out, const Pixel* colors, const Pixel* source, Pixel key, int count) {
  ForEachVector(count, [=](auto d, int i) HWY_ATTR {
    // Compares all 32 bits, so a pixel whose top byte differs from the key's is copied. Where the
    // key matches, `out` gets its own value written back.
    const auto isKey = hn::Eq(hn::LoadU(d, source + i), hn::Set(d, key));
    hn::StoreU(hn::IfThenElse(isKey, hn::LoadU(d, out + i), hn::LoadU(d, colors + i)), d, out + i);
  });
}

/// Mixes the row `a` with what loadB(d, i) gives.
template <Rounding kRounding, typename LoadB>
HWY_INLINE void MixRounded(Pixel* out, const Pixel* a, LoadB loadB, MixWeights weights, int count) {
  // The clamp keeps each product within 16 bits: 255 * 256 = 65280. Two products may add up to
  // more than 65535; both ways of mixing then saturate at 255.
  const int weightA = ClampWeight(weights.a);
  const int weightB = ClampWeight(weights.b);
  ForEachVector(count, [=](auto d, int i) HWY_ATTR {
    const auto mixed =
        Mix<kRounding>(hn::LoadU(d, a + i), Words(d, weightA), loadB(d, i), Words(d, weightB));
    hn::StoreU(mixed, d, out + i);
  });
}

template <typename LoadB>
HWY_INLINE void MixWith(Pixel* out, const Pixel* a, LoadB loadB, MixWeights weights, int count) {
  // Chosen once for the row, so that the loop tests nothing for each pixel.
  if (weights.rounding == Rounding::kOnce) {
    MixRounded<Rounding::kOnce>(out, a, loadB, weights, count);
  } else {
    MixRounded<Rounding::kEachTerm>(out, a, loadB, weights, count);
  }
}

void MixRows(Pixel* out, const Pixel* a, const Pixel* b, MixWeights weights, int count) {
  const auto loadB = [=](auto d, int i) HWY_ATTR { return hn::LoadU(d, b + i); };
  MixWith(out, a, loadB, weights, count);
}

void MixColor(Pixel* out, const Pixel* a, Pixel b, MixWeights weights, int count) {
  const auto loadB = [=](auto d, int) HWY_ATTR { return hn::Set(d, b); };
  MixWith(out, a, loadB, weights, count);
}

// The mask values 0 and 255 need no branch: they only choose other weights.
template <Rounding kRounding>
void MaskBlendRounded(Pixel* out, const Pixel* source, const uint8_t* mask, MaskRule rule,
                      int count) {
  const int opacity = ClampWeight(rule.opacity);
  // k reaches 255 only for m = 255 at full opacity: 255 * 256 >> 8 = 255, while one less in either
  // gives 254. That case gets the weights 256 and 0, which copy the source exactly, unless the
  // rule forbids it.
  const bool solidIsExact = rule.solidIsExact || (opacity == kFullWeight && !rule.neverCopies);
  // With opacity 128 the exact weights are 128 and 128; otherwise they are 255 * 128 >> 8 = 127
  // and, for a `whole` of 256, 129.
  const int solidWeight = solidIsExact ? opacity : kSolid * opacity >> 8;
  const int solidRest = (solidIsExact ? kFullWeight : rule.whole) - solidWeight;

  ForEachVector(count, [=](auto d, int i) HWY_ATTR {
    const auto values = LoadAsWords(d, mask + i);
    const auto isClear = hn::Eq(values, Words(d, 0));
    const auto isSolid = hn::Eq(values, Words(d, kSolid));
    auto weight = hn::ShiftRight<8>(hn::Mul(values, Words(d, opacity)));
    auto rest = hn::Sub(Words(d, rule.whole), weight);
    weight = hn::IfThenElse(isSolid, Words(d, solidWeight), weight);
    rest = hn::IfThenElse(isSolid, Words(d, solidRest), rest);
    // Where the mask is 0, the rest would be `whole`, and 255 would darken what is there: 200 *
    // 255 >> 8 = 199. A rest of 256 returns each byte unchanged.
    rest = hn::IfThenElse(isClear, Words(d, kFullWeight), rest);
    hn::StoreU(Mix<kRounding>(hn::LoadU(d, source + i), weight, hn::LoadU(d, out + i), rest), d,
               out + i);
  });
}

void MaskBlend(Pixel* out, const Pixel* source, const uint8_t* mask, MaskRule rule, int count) {
  if (rule.rounding == Rounding::kOnce) {
    MaskBlendRounded<Rounding::kOnce>(out, source, mask, rule, count);
  } else {
    MaskBlendRounded<Rounding::kEachTerm>(out, source, mask, rule, count);
  }
}

/// The row's share of each pixel, in 14-bit fixed point.
template <typename D>
HWY_INLINE auto LoadShares(D d, const FadingRow& row, int i) {
  const auto values = LoadAsWords(d, row.mask + i);
  // The plain product ends at 255 * 256 >> 2 = 16320, short of the whole 16384, so a solid mask
  // takes weight * 64 instead. Mask 128 at weight 128 gives 16384 >> 2 = 4096, a quarter.
  const auto shares = hn::IfThenElse(hn::Eq(values, Words(d, kSolid)), Words(d, row.weight << 6),
                                     hn::ShiftRight<2>(hn::Mul(values, Words(d, row.weight))));
  return As<int16_t>(shares);
}

template <typename W, typename S>
HWY_INLINE S TakeShare(W bytes, S share) {
  // This is byte * share >> 14, as MulHigh drops 16 bits and the shift gives back 2. A byte of 200
  // at share 4096 gives 800 * 4096 >> 16 = 50.
  return hn::MulHigh(As<int16_t>(hn::ShiftLeft<2>(bytes)), share);
}

void CrossFade(Pixel* out, FadingRow a, FadingRow b, int count) {
  constexpr int kWholeShare = 1 << 14;
  ForEachVector(count, [=](auto d, int i) HWY_ATTR {
    const auto shareA = LoadShares(d, a, i);
    const auto shareB = LoadShares(d, b, i);
    // May be negative, hence the signed lanes: two whole shares leave 16384 - 32768 = -16384,
    // which still fits.
    const auto rest = hn::Sub(hn::Sub(As<int16_t>(Words(d, kWholeShare)), shareA), shareB);
    const auto blend = [&](auto bytesA, auto bytesB, auto bytesOut) HWY_ATTR {
      const auto pictures = hn::Add(TakeShare(bytesA, shareA), TakeShare(bytesB, shareB));
      const auto sum = hn::Add(pictures, TakeShare(bytesOut, rest));
      // JoinBytes needs lanes of 0..255, but the sum can be negative or reach 510. The lower clamp
      // must come first, in signed lanes: read as unsigned, a negative sum would be huge and end
      // at 255.
      return hn::Min(As<uint16_t>(hn::Max(sum, As<int16_t>(Words(d, 0)))), Words(d, 255));
    };
    const auto pixelsA = hn::LoadU(d, a.pixels + i);
    const auto pixelsB = hn::LoadU(d, b.pixels + i);
    const auto under = hn::LoadU(d, out + i);
    const auto even = blend(EvenBytes(pixelsA), EvenBytes(pixelsB), EvenBytes(under));
    const auto odd = blend(OddBytes(pixelsA), OddBytes(pixelsB), OddBytes(under));
    hn::StoreU(JoinBytes(even, odd), d, out + i);
  });
}

void AddRows(Pixel* out, const Pixel* a, const Pixel* b, int count) {
  ForEachVector(count, [=](auto d, int i) HWY_ATTR {
    hn::StoreU(AddBytes(hn::LoadU(d, a + i), hn::LoadU(d, b + i)), d, out + i);
  });
}

void AddColor(Pixel* out, const Pixel* source, Rgb offset, int count) {
  // Byte arithmetic is unsigned, so the offset becomes two colours: (-30, 10, 0) adds (0, 10, 0)
  // and subtracts (30, 0, 0). No channel is non-zero in both, so their order does not matter.
  // Widening before the minus keeps the lowest int from overflowing.
  const Pixel plus = PositivePart(offset.r, offset.g, offset.b);
  const Pixel minus = PositivePart(-int64_t{offset.r}, -int64_t{offset.g}, -int64_t{offset.b});
  Transform(out, source, count, [=](auto d, auto pixels) HWY_ATTR {
    return SubtractBytes(AddBytes(pixels, hn::Set(d, plus)), hn::Set(d, minus));
  });
}

void Scale(Pixel* out, const Pixel* source, Rgb weights, int count) {
  const Rgb w = {ClampWeight(weights.r), ClampWeight(weights.g), ClampWeight(weights.b)};
  Transform(out, source, count, [=](auto d, auto pixels) HWY_ATTR {
    // The weight 0 beside green's is what clears the top byte.
    return ScaleBytes(pixels, WordPairs(d, w.b, w.r), WordPairs(d, w.g, 0));
  });
}

void Tint(Pixel* out, const Pixel* source, int weight, Pixel tint, int count) {
  // MulHigh drops 16 bits, so doubling the weight gives the shift by 15, and 2 * 32767 = 65534
  // still fits an unsigned lane. Even that weight takes one off a non-zero channel: 255 * 65534 >>
  // 16 = 254.
  const int doubled = 2 * weight;
  Transform(out, source, count, [=](auto d, auto pixels) HWY_ATTR {
    const auto kept = JoinBytes(hn::MulHigh(EvenBytes(pixels), Words(d, doubled)),
                                hn::MulHigh(OddBytes(pixels), WordPairs(d, doubled, 0)));
    return AddBytes(kept, hn::Set(d, tint & kColorBits));
  });
}

void Grey(Pixel* out, const Pixel* source, int count) {
  Transform(out, source, count, [](auto d, auto pixels) HWY_ATTR {
    const auto blueAndRed =
        hn::Mul(EvenBytes(pixels), WordPairs(d, kGreyWeights.b, kGreyWeights.r));
    const auto green = hn::Mul(OddBytes(pixels), WordPairs(d, kGreyWeights.g, 0));
    const auto terms = As<Pixel>(hn::ShiftRight<8>(hn::Add(blueAndRed, green)));
    // Adds the blue and green term in the low lane to the red one in the high lane, then moves the
    // sum down. It is at most 253, so the shifted copies below stay within their channels.
    const auto level = hn::ShiftRight<16>(hn::Add(terms, hn::ShiftLeft<16>(terms)));
    return hn::Or(level, hn::Or(hn::ShiftLeft<8>(level), hn::ShiftLeft<16>(level)));
  });
}

void Negate(Pixel* out, const Pixel* source, int count) {
  Transform(out, source, count,
            [](auto d, auto pixels) HWY_ATTR { return hn::Xor(pixels, hn::Set(d, kColorBits)); });
}

}  // namespace
}  // namespace hextale::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace hextale {

// HWY_EXPORT makes the table of a kernel's builds that HWY_DYNAMIC_DISPATCH calls through, so it
// must precede the wrapper. HWY_ONCE keeps the wrappers from being defined again for each target.
HWY_EXPORT(Fill);
void FillRow(Pixel* out, Pixel color, int count) { HWY_DYNAMIC_DISPATCH(Fill)(out, color, count); }

HWY_EXPORT(CopyKeyed);
void CopyKeyedRow(Pixel* out, const Pixel* colors, const Pixel* source, Pixel key, int count) {
  HWY_DYNAMIC_DISPATCH(CopyKeyed)(out, colors, source, key, count);
}

HWY_EXPORT(MixRows);
void MixRow(Pixel* out, const Pixel* a, const Pixel* b, MixWeights weights, int count) {
  HWY_DYNAMIC_DISPATCH(MixRows)(out, a, b, weights, count);
}

HWY_EXPORT(MixColor);
void MixColorRow(Pixel* out, const Pixel* a, Pixel b, MixWeights weights, int count) {
  HWY_DYNAMIC_DISPATCH(MixColor)(out, a, b, weights, count);
}

HWY_EXPORT(MaskBlend);
void MaskBlendRow(Pixel* out, const Pixel* source, const uint8_t* mask, MaskRule rule, int count) {
  HWY_DYNAMIC_DISPATCH(MaskBlend)(out, source, mask, rule, count);
}

HWY_EXPORT(CrossFade);
void CrossFadeRow(Pixel* out, FadingRow a, FadingRow b, int count) {
  HWY_DYNAMIC_DISPATCH(CrossFade)(out, a, b, count);
}

HWY_EXPORT(AddRows);
void AddRow(Pixel* out, const Pixel* a, const Pixel* b, int count) {
  HWY_DYNAMIC_DISPATCH(AddRows)(out, a, b, count);
}

HWY_EXPORT(AddColor);
void AddColorRow(Pixel* out, const Pixel* source, Rgb offset, int count) {
  HWY_DYNAMIC_DISPATCH(AddColor)(out, source, offset, count);
}

HWY_EXPORT(Scale);
void ScaleRow(Pixel* out, const Pixel* source, Rgb weights, int count) {
  HWY_DYNAMIC_DISPATCH(Scale)(out, source, weights, count);
}

HWY_EXPORT(Tint);
void TintRow(Pixel* out, const Pixel* source, int weight, Pixel tint, int count) {
  HWY_DYNAMIC_DISPATCH(Tint)(out, source, weight, tint, count);
}

HWY_EXPORT(Grey);
void GreyRow(Pixel* out, const Pixel* source, int count) {
  HWY_DYNAMIC_DISPATCH(Grey)(out, source, count);
}

HWY_EXPORT(Negate);
void NegateRow(Pixel* out, const Pixel* source, int count) {
  HWY_DYNAMIC_DISPATCH(Negate)(out, source, count);
}

// Gather instructions are no faster than this, and on many processors far slower.
void GatherRow(Pixel* out, const Pixel* source, const int32_t* columns, int count) {
#pragma GCC unroll 8
  // Each pixel is looked up by itself, so columns may repeat or run backwards. If `out` were the
  // source, later look-ups could read replaced pixels.
  for (int i = 0; i < count; ++i) out[i] = source[columns[i]];
}

}  // namespace hextale
#endif
