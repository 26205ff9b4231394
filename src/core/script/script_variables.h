#pragma once

#include <cstdint>

namespace hextale {

/// A run of variable numbers.
struct VariableRange {
  int first;
  int count;

  constexpr int End() const { return first + count; }
  constexpr bool Contains(int number) const { return number >= first && number < End(); }
};

inline constexpr VariableRange kAllVariables{0, 1000};
/// Scratch values, and the named variables that the engine computes.
inline constexpr VariableRange kSystemVariables{0, 100};
/// Kept in the system file.
inline constexpr VariableRange kGlobalVariables{200, 100};
/// Cleared by a new game.
inline constexpr VariableRange kStoryVariables[] = {{100, 100}, {300, 700}};

/// A variable number with this bit stands for the value of its low 15 bits.
inline constexpr int32_t kImmediateVariableBit = 0x8000;

}  // namespace hextale
