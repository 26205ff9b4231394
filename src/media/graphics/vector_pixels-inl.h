// Building blocks for vector loops over pixels. A source file that is compiled once for each
// instruction set includes this after <hwy/foreach_target.h>; row_kernels.cpp is the model.

// Highway's form of include guard, which lets the file in once per instruction set.
#if defined(HEXTALE_VECTOR_PIXELS_INL_H) == defined(HWY_TARGET_TOGGLE)
#ifdef HEXTALE_VECTOR_PIXELS_INL_H
#undef HEXTALE_VECTOR_PIXELS_INL_H
#else
#define HEXTALE_VECTOR_PIXELS_INL_H
#endif

#include <hwy/highway.h>

#include "base/color.h"

HWY_BEFORE_NAMESPACE();
namespace hextale::HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

/// Calls step(d, i) so that the vectors of pixels `d` at the indexes `i` cover 0 .. count - 1:
/// whole vectors first, then single pixels.
template <typename Step>
HWY_INLINE void ForEachVector(int count, Step step) {
  const hn::ScalableTag<Pixel> whole;
  const int lanes = static_cast<int>(hn::Lanes(whole));
  int i = 0;
  for (; i + lanes <= count; i += lanes) step(whole, i);
  for (; i < count; ++i) step(hn::CappedTag<Pixel, 1>(), i);
}

/// The same bits as lanes of another type.
template <typename T, typename V>
HWY_INLINE auto As(V vector) {
  return hn::BitCast(hn::Repartition<T, hn::DFromV<V>>(), vector);
}

/// `value` in each of the two 16-bit lanes of every pixel.
template <typename D>
HWY_INLINE auto Words(D, int value) {
  return hn::Set(hn::Repartition<uint16_t, D>(), static_cast<uint16_t>(value));
}

/// Each pixel's byte of `bytes` in both of its 16-bit lanes.
template <typename D>
HWY_INLINE auto LoadAsWords(D d, const uint8_t* bytes) {
  const auto values = hn::PromoteTo(d, hn::LoadU(hn::Rebind<uint8_t, D>(), bytes));
  return As<uint16_t>(hn::Or(values, hn::ShiftLeft<16>(values)));
}

// Arithmetic needs 16 bits for a byte, so pixels are worked on in two halves.

/// Blue and red.
template <typename V>
HWY_INLINE auto EvenBytes(V pixels) {
  return hn::And(As<uint16_t>(pixels), Words(hn::DFromV<V>(), 0xFF));
}

/// Green and the top byte.
template <typename V>
HWY_INLINE auto OddBytes(V pixels) {
  return hn::ShiftRight<8>(As<uint16_t>(pixels));
}

/// Pixels from their halves, whose lanes are 0..255.
template <typename W>
HWY_INLINE auto JoinBytes(W even, W odd) {
  return As<Pixel>(hn::Or(even, hn::ShiftLeft<8>(odd)));
}

template <typename V>
HWY_INLINE V AddBytes(V a, V b) {
  return As<Pixel>(hn::SaturatedAdd(As<uint8_t>(a), As<uint8_t>(b)));
}

template <typename V>
HWY_INLINE V SubtractBytes(V a, V b) {
  return As<Pixel>(hn::SaturatedSub(As<uint8_t>(a), As<uint8_t>(b)));
}

/// byte * weight >> 8, for 16-bit weights of 0..256.
template <typename V, typename W>
HWY_INLINE V ScaleBytes(V pixels, W evenWeights, W oddWeights) {
  return JoinBytes(hn::ShiftRight<8>(hn::Mul(EvenBytes(pixels), evenWeights)),
                   hn::ShiftRight<8>(hn::Mul(OddBytes(pixels), oddWeights)));
}

/// (a * weightA >> 8) + (b * weightB >> 8) on every byte, saturating.
template <typename V, typename W>
HWY_INLINE V MixRoundingEachTerm(V a, W weightA, V b, W weightB) {
  return AddBytes(ScaleBytes(a, weightA, weightA), ScaleBytes(b, weightB, weightB));
}

/// (a * weightA + b * weightB) >> 8 on every byte, saturating.
template <typename V, typename W>
HWY_INLINE V MixRoundingOnce(V a, W weightA, V b, W weightB) {
  const W even = hn::SaturatedAdd(hn::Mul(EvenBytes(a), weightA), hn::Mul(EvenBytes(b), weightB));
  const W odd = hn::SaturatedAdd(hn::Mul(OddBytes(a), weightA), hn::Mul(OddBytes(b), weightB));
  return JoinBytes(hn::ShiftRight<8>(even), hn::ShiftRight<8>(odd));
}

}  // namespace hextale::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif
