// Colours that change from row to row: added to the screen, or painted over the layer's picture.
#include <array>

#include "base/arithmetic.h"
#include "effects/common/effect.h"
#include "media/graphics/primitives.h"
#include "media/graphics/row_kernels.h"

namespace hextale {
namespace {

/// The colour of one of `rows` rows that lead from `top` to just short of `bottom`.
constexpr Rgb GetGradientColor(Rgb top, Rgb bottom, int row, int rows) {
  // Row 0 gets exactly the first colour. `rows` must not be 0, as it is the divisor.
  const auto between = [&](int32_t a, int32_t b) { return a + MulDiv(row, b - a, rows); };
  return {between(top.r, bottom.r), between(top.g, bottom.g), between(top.b, bottom.b)};
}

struct GradientParams {
  int32_t frames = 20;
  ChannelParams<0> topTo;
  ChannelParams<255> bottomTo;
  Easing easing;
  ChannelParams<0> topFrom;
  ChannelParams<0> bottomFrom;
  int32_t firstRow = 0;
  int32_t rows = kScreenHeight;

  void Correct() {
    firstRow = std::clamp(firstRow, 0, kScreenHeight - 1);
    // Together with the clamp above, this keeps the last row on the screen. A count of zero or
    // less is let through and simply draws nothing.
    rows = std::min(rows, kScreenHeight - firstRow);
  }
};

class CEffectGradientAdd : public Effect<GradientParams> {
 public:
  static constexpr EffectTraits kTraits{.redrawsAtEnd = true};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    // Time comes first, then place: the two end colours are eased for this frame, and the rows are
    // spread between them.
    const Rgb top = EaseColor(record, p.topFrom, p.topTo, p.easing);
    const Rgb bottom = EaseColor(record, p.bottomFrom, p.bottomTo, p.easing);
    for (int row = 0; row < p.rows; ++row) {
      AddColorBox({0, p.firstRow + row, kScreenWidth, 1},
                  GetGradientColor(top, bottom, row, p.rows));
    }
  }
};

/// A colour for each row of the screen.
constexpr auto kRainbow = [] {
  constexpr Pixel kStops[] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF0000, 0xFF0000};
  constexpr int kBands = std::size(kStops) - 1;
  // Rounded up, so that the last row still falls into the last band and `band + 1` stays within
  // the stops. At a height of 100, six bands get 17 rows each and row 99 lies in band 5; with 16
  // rows it would land in band 6, which has no end colour. The last band runs from red to red, so
  // the table joins its own beginning without a seam when it wraps.
  constexpr int kBandRows = (kScreenHeight + kBands - 1) / kBands;
  std::array<Pixel, kScreenHeight> colors{};
  for (int y = 0; y < kScreenHeight; ++y) {
    const int band = y / kBandRows;
    colors[y] = ToPixel(
        GetGradientColor(ToRgb(kStops[band]), ToRgb(kStops[band + 1]), y % kBandRows, kBandRows));
  }
  return colors;
}();

struct RainbowParams {
  int32_t frames = 20;
  int32_t toPercent = 100;
  int32_t fromPercent = toPercent;
  Easing easing;
  int32_t unused = 0;
  int32_t rowsPerFrame = 1;
  int32_t alsoUnused = 1;
};

/// All layers that run it share one rainbow, and each of them scrolls it.
class CEffectRainbow : public Effect<RainbowParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false, .restartArguments = 16};
  using Effect::Effect;

  // The scroll belongs to all layers, so a layer that starts sets the rainbow back for the others
  // too.
  void OnStart(EffectLayerRecord&, int) override { scroll_ = 0; }

  void Calc(EffectLayerRecord& record, int) override {
    // The sum is taken in 64 bits, so that a huge step cannot overflow before it is wrapped.
    scroll_ = Wrap(int64_t{scroll_} + record.Read<Params>().rowsPerFrame, kScreenHeight);
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kMask);
    if (!picture) return;
    const auto visible = picture->Clip(record.dest.Origin(), picture->GetRect());
    if (!visible) return;
    const auto p = record.Read<Params>();
    // The strength is the rainbow's share and the picture gets the rest, so the clamp keeps both
    // weights from going negative.
    const int strength =
        std::clamp(EaseWeight(record, p.fromPercent, p.toPercent, p.easing), 0, kFullWeight);
    const auto [at, source] = *visible;
    std::array<Pixel, kScreenWidth> tinted;
    for (int row = 0; row < source.h; ++row) {
      // The colour goes by the screen row, not the picture's: a picture that moves slides across
      // the rainbow. Subtracting the scroll moves the colours down, so at a scroll of 3 screen row
      // 3 shows colour 0. Tinting in a buffer leaves the picture itself unchanged for the next
      // frame.
      MixColorRow(tinted.data(), picture->GetRow(source.y + row) + source.x,
                  kRainbow[Wrap(at.y + row - scroll_, kScreenHeight)],
                  {kFullWeight - strength, strength, Rounding::kEachTerm}, source.w);
      MaskBlendRow(GetScreenRow(at.y + row) + at.x, tinted.data(),
                   picture->GetMaskRow(source.y + row) + source.x, {}, source.w);
    }
  }

 private:
  int scroll_ = 0;
};

}  // namespace

EffectTable GetGradientEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectGradientAdd>(kEffectGradient, "Gradient"),
      Entry<CEffectRainbow>(kEffectRainbow, "Rainbow"),
  };
  return kEffects;
}

}  // namespace hextale
