#pragma once

#include <array>
#include <cstdint>

#include "base/text.h"

namespace hextale {

/// Opens every chunk of a save file and every block of the system file.
struct SaveChunkHeader {
  uint32_t size = 0;  ///< Includes this header.
  uint32_t type = 0;
  std::array<uint8_t, 8> zero{};
  FixedText<16> name;
};
static_assert(sizeof(SaveChunkHeader) == 32);

}  // namespace hextale
