/*
 * Computes the weighted mixes and products of pixel rows with Highway. The part between the
 * namespace macros is compiled once per instruction set; the part under HWY_ONCE is compiled a
 * single time and holds the public functions, which pick the best version for the processor at run
 * time.
 */
#include "effects/transitions/transition_kernels.h"

#undef HWY_TARGET_INCLUDE
// Must name this very file, since foreach_target.h includes it again for each further instruction
// set.
#define HWY_TARGET_INCLUDE "effects/transitions/transition_kernels.cpp"
#include <hwy/foreach_target.h>

#include "media/graphics/row_kernels.h"
#include "media/graphics/vector_pixels-inl.h"

// Switches the compiler to the current instruction set. Lambdas need not inherit that, so each
// carries HWY_ATTR.
HWY_BEFORE_NAMESPACE();
namespace hextale::HWY_NAMESPACE {

void FadeAlongRow(Pixel* out, const Pixel* a, const Pixel* b, int firstWeight, int fall,
                  int count) {
  ForEachVector(count, [&](auto d, int i) HWY_ATTR {
    const auto index = hn::Iota(d, i);
    // Copies the pixel's index into both 16-bit halves, so that all its bytes get the same weight;
    // the index must therefore stay below 65536. From 256 with a fall of 4, pixel 10 gets the
    // weights 216 and 40.
    const auto indexWords = As<uint16_t>(hn::Or(index, hn::ShiftLeft<16>(index)));
    const auto weightA = hn::Sub(Words(d, firstWeight), hn::Mul(indexWords, Words(d, fall)));
    const auto weightB = hn::Sub(Words(d, kFullWeight), weightA);
    hn::StoreU(MixRoundingEachTerm(hn::LoadU(d, a + i), weightA, hn::LoadU(d, b + i), weightB), d,
               out + i);
  });
}

void MultiplyRow(Pixel* out, const Pixel* a, const Pixel* b, int count) {
  ForEachVector(count, [&](auto d, int i) HWY_ATTR {
    const auto factors = hn::LoadU(d, b + i);
    // Even white darkens a little: 255 * 255 >> 8 is 254.
    hn::StoreU(ScaleBytes(hn::LoadU(d, a + i), EvenBytes(factors), OddBytes(factors)), d, out + i);
  });
}

void MixByRuleRow(Pixel* out, const Pixel* a, const Pixel* b, const Pixel* rule,
                  RuleWeights weights, int count) {
  ForEachVector(count, [&](auto d, int i) HWY_ATTR {
    const auto mix = [&](auto bytesA, auto bytesB, auto ruleBytes) HWY_ATTR {
      // A negative bias wraps around here and becomes negative again when read as signed. With
      // gain 1 and bias -100, a rule byte of 60 gives -40, cut to 0, and one of 160 gives 60.
      const auto raw = hn::Add(hn::Mul(ruleBytes, Words(d, weights.gain)), Words(d, weights.bias));
      const auto weightB = As<uint16_t>(
          hn::Clamp(As<int16_t>(raw), As<int16_t>(Words(d, 0)), As<int16_t>(Words(d, 255))));
      const auto weightA = hn::Sub(Words(d, kFullWeight), weightB);
      // The weights add up to 256, so the sum is at most 65280 and fits into 16 unsigned bits.
      return hn::ShiftRight<8>(hn::Add(hn::Mul(bytesA, weightA), hn::Mul(bytesB, weightB)));
    };
    const auto pixelsA = hn::LoadU(d, a + i);
    const auto pixelsB = hn::LoadU(d, b + i);
    const auto rules = hn::LoadU(d, rule + i);
    hn::StoreU(JoinBytes(mix(EvenBytes(pixelsA), EvenBytes(pixelsB), EvenBytes(rules)),
                         mix(OddBytes(pixelsA), OddBytes(pixelsB), OddBytes(rules))),
               d, out + i);
  });
}

}  // namespace hextale::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace hextale {

// Builds the table of versions that the dispatch below reads.
HWY_EXPORT(FadeAlongRow);
HWY_EXPORT(MultiplyRow);
HWY_EXPORT(MixByRuleRow);

void FadeAlongRow(Pixel* out, const Pixel* a, const Pixel* b, int firstWeight, int fall,
                  int count) {
  HWY_DYNAMIC_DISPATCH(FadeAlongRow)(out, a, b, firstWeight, fall, count);
}

void MultiplyRow(Pixel* out, const Pixel* a, const Pixel* b, int count) {
  HWY_DYNAMIC_DISPATCH(MultiplyRow)(out, a, b, count);
}

void MixByRuleRow(Pixel* out, const Pixel* a, const Pixel* b, const Pixel* rule,
                  RuleWeights weights, int count) {
  HWY_DYNAMIC_DISPATCH(MixByRuleRow)(out, a, b, rule, weights, count);
}

}  // namespace hextale
#endif
