#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "base/geometry.h"
#include "media/layers/effect_numbers.h"

namespace hextale {

inline constexpr int kLayerCount = 16;
inline constexpr int kEffectNumberCount = 256;
inline constexpr int32_t kNoPicture = -1;

enum class LayerRectType { kSourceFrom, kSourceTo, kDestFrom, kDestTo, kSource, kDest };

/// All that one layer is and does. Save files hold it as it is, so any field may hold any value.
struct EffectLayerRecord {
  /// Where `params` begins, counting the record's ints from 0.
  static constexpr int kFirstParamInt = 29;

  int32_t active = 0;
  int32_t pictureIndex = 0;
  int32_t effectNumber = 0;
  Rect source;  ///< Inside the picture.
  Rect dest;    ///< On the screen; glides from `destFrom` to `destTo` while the effect runs.
  Rect sourceFrom;
  Rect destFrom;
  Rect sourceTo;
  Rect destTo;
  int32_t frame = 0;  ///< Counts up to `frameCount`.
  int32_t frameCount = 0;
  std::array<int32_t, 224> params{};  ///< The running effect's parameters, then its work data.
  int32_t opaque = 0;
  std::array<int32_t, 2> unused{};

  bool HasPicture() const { return pictureIndex != kNoPicture; }
  bool HasEnded() const { return frame >= frameCount; }
  /// The part of the picture that is put at `dest`.
  Rect GetShownRect() const { return Rect::At(source.Origin(), dest.GetSize()); }

  /// An effect's parameters or work data, as a struct of ints. Parameters begin at `params`; work
  /// data names its place in the record with `static constexpr int kFirstInt`. When the struct has
  /// a `void Correct()`, that is applied first, so its clamps hold for a restored record too.
  template <class T>
  T Read() const {
    T value;
    std::memcpy(static_cast<void*>(&value), &params[IndexOf<T>()], sizeof value);
    if constexpr (requires { value.Correct(); }) value.Correct();
    return value;
  }

  template <class T>
  void Write(const T& value) {
    std::memcpy(&params[IndexOf<T>()], &value, sizeof value);
  }

  friend bool operator==(const EffectLayerRecord&, const EffectLayerRecord&) = default;

 private:
  template <class T>
  static constexpr int IndexOf() {
    constexpr int kIndex = [] {
      if constexpr (requires { T::kFirstInt; }) return T::kFirstInt - kFirstParamInt;
      return 0;
    }();
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) == alignof(int32_t));
    static_assert(kIndex >= 0 && kIndex * sizeof(int32_t) + sizeof(T) <= sizeof(params));
    return kIndex;
  }
};
static_assert(sizeof(EffectLayerRecord) == 1024);

}  // namespace hextale
