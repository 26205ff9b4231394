// The vector loops that only transitions need. They keep the promises of row_kernels.h.
#pragma once

#include "base/color.h"

namespace hextale {

/// Fades from `a` into `b`: `a` weighs `firstWeight` at the first pixel and `fall` less at each
/// next one, which must stay within 0..256. Each term is rounded down.
void FadeAlongRow(Pixel* out, const Pixel* a, const Pixel* b, int firstWeight, int fall, int count);

/// a * b >> 8.
void MultiplyRow(Pixel* out, const Pixel* a, const Pixel* b, int count);

/// Turns a byte of a rule picture into the weight `gain` * byte + `bias`, cut to 0..255. The
/// product and the sum must fit into 16 signed bits.
struct RuleWeights {
  int gain;
  int bias;
};

/// Mixes `a` and `b`, rounding once; the same byte of `rule` gives each byte of `b` its weight.
void MixByRuleRow(Pixel* out, const Pixel* a, const Pixel* b, const Pixel* rule,
                  RuleWeights weights, int count);

}  // namespace hextale
