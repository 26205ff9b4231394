// An effect's parameters are a struct whose members stand in the order of the script's arguments,
// and whose initialisers are their defaults. A default may use the members before it:
//
//   struct Params {
//     int32_t frames = 20;
//     int32_t toPercent = 50;
//     int32_t fromPercent = toPercent;
//     ColorParam color{255};
//   };
//
// Members are int32_t, enums over int32_t, or groups that bring their own defaults, like
// ColorParam. Point, Size, Rect and Rgb do not compile: given only in part, the rest would be 0.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

#include "base/color.h"
#include "base/geometry.h"

namespace hextale {

using EffectArguments = std::span<const int32_t>;

/// Three parameters, of which green defaults to red and blue to green.
struct ColorParam {
  int32_t r = 0;
  int32_t g = r;
  int32_t b = g;

  constexpr operator Rgb() const { return {r, g, b}; }
};

/// Three parameters, each with a default of its own.
template <int32_t kRed, int32_t kGreen = kRed, int32_t kBlue = kGreen>
struct ChannelParams {
  int32_t r = kRed;
  int32_t g = kGreen;
  int32_t b = kBlue;

  constexpr operator Rgb() const { return {r, g, b}; }
};

namespace effect_params_detail {

struct Argument {
  int32_t value;

  template <class T>
  requires std::is_same_v<T, int32_t> || std::is_enum_v<T>
  operator T() const { return static_cast<T>(value); }
  operator Point() const = delete;
  operator Size() const = delete;
  operator Rect() const = delete;
  operator Rgb() const = delete;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-braces"
/// Initialises the leading members, one more at each level; the language defaults the rest.
template <class Params, class... Taken>
Params Fill(EffectArguments rest, Taken... taken) {
  if constexpr (sizeof...(Taken) < sizeof(Params) / sizeof(int32_t)) {
    if (!rest.empty()) return Fill<Params>(rest.subspan(1), taken..., Argument{rest.front()});
  }
  return Params{taken...};
}
#pragma GCC diagnostic pop

}  // namespace effect_params_detail

/// The parameters that `arguments` give, with defaults for the missing ones, and corrected if the
/// struct has a `void Correct()`. Surplus arguments are dropped.
template <class Params>
Params ParseEffectArguments(EffectArguments arguments) {
  auto params = effect_params_detail::Fill<Params>(arguments);
  if constexpr (requires { params.Correct(); }) params.Correct();
  return params;
}

}  // namespace hextale
