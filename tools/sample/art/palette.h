// The sample's colours: a storybook kingdom in night blue, parchment and gold.
#pragma once

#include "base/color.h"

namespace hextale::art {

struct Color {
  Pixel pixel = 0;
  double alpha = 1;

  constexpr Rgb AsRgb() const { return ToRgb(pixel); }
  constexpr Color Faded(double opacity) const { return {pixel, alpha * opacity}; }

  /// This colour at 0, the other at 1.
  constexpr Color Mixed(Color other, double amount) const {
    const auto mix = [amount](int a, int b) { return static_cast<int>(a + (b - a) * amount); };
    const Rgb a = AsRgb();
    const Rgb b = other.AsRgb();
    return {ToPixel({mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)}), alpha};
  }
  constexpr Color Lighter(double amount) const { return Mixed({0xFFFDF5}, amount); }
  constexpr Color Darker(double amount) const { return Mixed({0x141226}, amount); }
};

inline constexpr Color kBlack{0x000000};
inline constexpr Color kWhite{0xFFFFFF};

inline constexpr Color kInk{0x221D30};  ///< Outlines, and text on parchment.
inline constexpr Color kNight{0x161F3A};
inline constexpr Color kNavy{0x263A63};
inline constexpr Color kRoyal{0x3B65A8};  ///< The kingdom's colour.
inline constexpr Color kSky{0x86BEE3};
inline constexpr Color kSea{0x2F7F9B};
inline constexpr Color kPine{0x23503F};
inline constexpr Color kLeaf{0x4F8A4B};
inline constexpr Color kMeadow{0x9CC265};
inline constexpr Color kCream{0xFFF6DF};  ///< Text on dark panels.
inline constexpr Color kParchment{0xEDDBB0};
inline constexpr Color kSand{0xD5B67F};
inline constexpr Color kGold{0xE6B655};
inline constexpr Color kEmber{0xEE8340};
inline constexpr Color kCrimson{0xAE3A45};  ///< The enemy's colour.
inline constexpr Color kRose{0xEC9C9A};
inline constexpr Color kPlum{0x63487F};
inline constexpr Color kWood{0x7C5236};
inline constexpr Color kStone{0x9A9AA8};
inline constexpr Color kSteel{0xC3CEDC};
inline constexpr Color kSkin{0xFADBC0};

}  // namespace hextale::art
