// Effects that recolour all that has been drawn so far.
#include <algorithm>
#include <array>
#include <bit>

#include "effects/common/effect.h"
#include "media/graphics/primitives.h"
#include "media/graphics/row_kernels.h"

namespace hextale {
namespace {

constexpr int kMidGrey = 128;
constexpr int kRowBytes = kScreenWidth * sizeof(Pixel);

using PixelRow = std::array<Pixel, kScreenWidth>;

/// A row of `channel(i)`, for each byte i of it. The loops are of a shape that compilers vectorise.
template <class Channel>
PixelRow MakeRow(Channel channel) {
  std::array<uint8_t, kRowBytes> bytes;
  for (int i = 0; i < kRowBytes; ++i) bytes[i] = static_cast<uint8_t>(channel(i));
  auto row = std::bit_cast<PixelRow>(bytes);
  for (Pixel& pixel : row) pixel &= 0xFFFFFF;
  return row;
}

const uint8_t* GetScreenBytes(int y) { return reinterpret_cast<uint8_t*>(GetScreenRow(y)); }

struct ColorOffsetParams {
  int32_t frames = 20;
  ColorParam offset{64};
  Easing easing;
};

class CEffectColorOffset : public Effect<ColorOffsetParams> {
 public:
  static constexpr EffectTraits kTraits{.redrawsAtEnd = true};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    AddColorBox(kScreenRect, EaseColor(record, {}, p.offset, p.easing));
  }
};

/// 0 percent leaves the screen nearly as it is, 50 is flat grey, 100 the negative.
struct ContrastParams {
  int32_t frames = 20;
  Easing easing;
  int32_t toPercent = 100;
  int32_t fromPercent = 0;
};

class CEffectContrast : public Effect<ContrastParams> {
 public:
  static constexpr EffectTraits kTraits{.redrawsAtEnd = true};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    const int eased = Ease(record, ToFactor(p.fromPercent), ToFactor(p.toPercent), p.easing);
    const auto factor = static_cast<int16_t>(std::clamp(eased, -kFullFactor, kFullFactor));
    for (int y = 0; y < kScreenHeight; ++y) {
      const PixelRow row = MakeRow([factor, bytes = GetScreenBytes(y)](int i) {
        return (static_cast<int16_t>((bytes[i] - kMidGrey) * factor) >> 8) + kMidGrey;
      });
      std::copy(row.begin(), row.end(), GetScreenRow(y));
    }
  }

 private:
  /// In 256ths; small enough that no channel leaves its range.
  static constexpr int kFullFactor = 254;

  static int ToFactor(int percent) { return kFullFactor - percent * 2 * kFullFactor / 100; }
};

struct EmbossParams {
  int32_t frames = 20;
  EaseMode mode = 0;
  int32_t toPercent = 100;
  int32_t fromPercent = 0;
  int32_t period = 0;
};

/// Mixes in a relief: half the difference between each pixel and its right-hand neighbour.
class CEffectEmboss : public Effect<EmbossParams> {
 public:
  static constexpr EffectTraits kTraits{.redrawsAtEnd = true};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    const int eased = EaseWeight(record, p.fromPercent, p.toPercent, {p.mode, p.period});
    const int strength = std::clamp(eased, 0, kFullWeight);
    const MixWeights mix{strength, kFullWeight - strength, Rounding::kEachTerm};
    for (int y = 0; y < kScreenHeight; ++y) {
      // The last pixel's neighbour is in the next row, which is a spare one at the bottom.
      const uint8_t* own = GetScreenBytes(y);
      const uint8_t* right = own + sizeof(Pixel);
      const PixelRow relief =
          MakeRow([=](int i) { return (own[i] - right[i] + 2 * kMidGrey) >> 1; });
      Pixel* row = GetScreenRow(y);
      const int untouched = y == kScreenHeight - 1 ? 2 : 0;
      MixRow(row, relief.data(), row, mix, kScreenWidth - untouched);
      row[kScreenWidth - 1] = row[kScreenWidth - 2];
    }
  }
};

}  // namespace

EffectTable GetScreenColorEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectColorOffset>(kEffectColorOffset, "Colour offset"),
      Entry<CEffectContrast>(kEffectContrast, "Contrast"),
      Entry<CEffectEmboss>(kEffectEmboss, "Emboss"),
  };
  return kEffects;
}

}  // namespace hextale
