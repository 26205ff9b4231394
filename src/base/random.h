// The one generator that the whole program shares. The order of draws is behaviour, and C++ leaves
// the order of operands open, so make one draw per statement.
#pragma once

#include <cstdint>

namespace hextale {

inline constexpr int kRandomMax = 32767;

/// The next number of 0 .. kRandomMax.
int Random();

/// Restarts the sequence. The program starts with the seed 1.
void SeedRandom(uint32_t seed);

/// The seed that would continue the sequence from here.
uint32_t GetRandomState();

}  // namespace hextale
