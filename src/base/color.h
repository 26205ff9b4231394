#pragma once

#include <cstdint>

namespace hextale {

/// 0x00RRGGBB: the format of the screen and of every picture that is not paletted.
using Pixel = uint32_t;

/// A colour as settings and scripts give it. Channels may be out of range, or signed offsets.
struct Rgb {
  int32_t r = 0;
  int32_t g = 0;
  int32_t b = 0;

  friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kWhiteRgb{255, 255, 255};

/// Keeps the low eight bits of each channel.
constexpr Pixel ToPixel(Rgb c) { return (c.r & 0xFF) << 16 | (c.g & 0xFF) << 8 | (c.b & 0xFF); }

constexpr Rgb ToRgb(Pixel p) {
  return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
}

}  // namespace hextale
