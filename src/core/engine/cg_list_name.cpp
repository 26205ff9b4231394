/*
 * Fits list numbers beyond 99 into two characters: 123 has 12 tens and becomes "C3".
 */
#include "core/engine/cg_list_name.h"

#include <fmt/core.h>

namespace hextale {

std::string GetCgListFileName(int number) {
  const int tens = number / 10;
  const char first = static_cast<char>(tens < 10 ? '0' + tens : 'A' + tens - 10);
  return fmt::format("spt\\cglist{}{}.xtx", first, number % 10);
}

}  // namespace hextale
