/*
 * Steps a linear congruential generator modulo 2^32 and gives out bits 16 to 30.
 */
#include "base/random.h"

namespace hextale {
namespace {
uint32_t state = 1;
}

int Random() {
  // From seed 1 the state becomes 2745024, which gives 41.
  state = state * 214013 + 2531011;
  return static_cast<int>(state >> 16) & kRandomMax;
}

void SeedRandom(uint32_t seed) { state = seed; }

uint32_t GetRandomState() { return state; }

}  // namespace hextale
