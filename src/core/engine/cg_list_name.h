#pragma once

#include <string>

namespace hextale {

inline constexpr int kMaxCgLists = 256;

/// The file of CG list `number`, counted from 1: 01 to 99, then A0, A1 and so on.
std::string GetCgListFileName(int number);

}  // namespace hextale
