// Something that travels over a masked picture: a gradient of opacity, or a band of light.
#include <algorithm>
#include <array>

#include "base/arithmetic.h"
#include "effects/common/effect.h"
#include "effects/common/picture_rows.h"
#include "media/graphics/row_kernels.h"

namespace hextale {
namespace {

/// Opacities are percent of the mask. Beyond 0..100 they move the gradient's ends into the picture.
struct AlphaGradientParams {
  int32_t frames = 20;
  // With the defaults all rows start at 100 or more and end at 0 or less. Halfway through an even
  // run the top is at 100 and the bottom at 0, so the picture vanishes from the bottom up.
  int32_t topFrom = 200;
  int32_t topTo = 0;
  int32_t bottomFrom = 100;
  int32_t bottomTo = -100;
  Easing easing;
};

class CEffectAlphaGradient : public Effect<AlphaGradientParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    // A mask is required, since the row's mask is handed to MaskBlendRow and would be null for a
    // picture without one.
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kMask);
    if (!picture) return;
    const auto p = record.Read<Params>();
    const int top = EaseWeight(record, p.topFrom, p.topTo, p.easing);
    const int bottom = EaseWeight(record, p.bottomFrom, p.bottomTo, p.easing);
    ForEachVisibleRow(*picture, record.dest.Origin(), [&](const VisibleRow& row) {
      // Counted in rows of the picture, so clipping at the top of the screen does not shift the
      // gradient. With top 100, bottom 0 and a height of 100, row 25 gets 75.
      const int opacity = top + MulDiv(row.inPicture.y, bottom - top, picture->GetHeight());
      MaskBlendRow(row.screen, row.pixels, row.mask, {.opacity = opacity}, row.count);
    });
  }
};

/// Any other value runs across the columns, but for as long as a diagonal.
enum class Sweep : int32_t { kDown, kAcross, kUpAndAcross, kDownAndAcross };

struct BandSweepParams {
  int32_t frames = 20;
  Sweep sweep = Sweep::kDown;
  int32_t width = 64;
  int32_t softPercent = 25;
  Easing easing;
  int32_t brightness = 255;
};

/// The brightness that the band adds `offset` entries behind its trailing edge.
int GetBandLight(const BandSweepParams& p, int64_t offset) {
  if (!InRange(offset, p.width)) return 0;
  const int ramp = MulDiv(p.width, p.softPercent, 100);
  const int fromBack = static_cast<int>(offset);
  // Light rises over the ramp at both edges and is level between them. A width of 64 at 25 percent
  // gives a ramp of 16: offset 32 gets full brightness, offsets 4 and 60 a quarter of it.
  const int fromEdge = fromBack < ramp ? fromBack : std::min(p.width - fromBack, ramp);
  // A ramp of 0 means hard edges, and must not be divided by.
  return std::clamp(ramp > 0 ? MulDiv(fromEdge, p.brightness, ramp) : p.brightness, 0, 255);
}

class CEffectBandSweep : public Effect<BandSweepParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kMask);
    if (!picture) return;
    const auto p = record.Read<Params>();
    const Lights lights = MakeLights(record, p, picture->GetSize());
    // Diagonals are counted from the picture's first row on the screen, so GetSlant never gets a
    // negative row.
    const int firstRow = std::max(record.dest.y, 0);
    std::array<Pixel, kScreenWidth> lit;
    ForEachVisibleRow(*picture, record.dest.Origin(), [&](const VisibleRow& row) {
      if (p.sweep == Sweep::kDown) {
        AddColorRow(lit.data(), row.pixels, ToRgb(lights[row.onScreen.y]), row.count);
      } else {
        const int first = row.onScreen.x + GetSlant(p.sweep, row.onScreen.y - firstRow);
        AddRow(lit.data(), row.pixels, &lights[first], row.count);
      }
      // The light is added before blending, so it shows only as far as the mask lets the picture
      // show.
      MaskBlendRow(row.screen, lit.data(), row.mask, {}, row.count);
    });
  }

 private:
  /// A grey for each row, column or diagonal of the screen.
  using Lights = std::array<Pixel, kScreenWidth + kScreenHeight>;

  static Lights MakeLights(const EffectLayerRecord& record, const Params& p, Size size) {
    const auto along = [&](int x, int y) {
      return p.sweep == Sweep::kDown ? y : p.sweep == Sweep::kAcross ? x : x + y;
    };
    const int travelled = Ease(record, 0, p.width + along(size.w, size.h), p.easing);
    // The trailing edge starts a band's width before the picture and ends at its far side, so the
    // band enters and leaves completely. Across a picture 300 wide at x = 100, a band of 64 goes
    // from 36 to 400.
    const int64_t back = int64_t{along(record.dest.x, record.dest.y)} + travelled - p.width;
    Lights lights;
    for (int i = 0; i < std::ssize(lights); ++i) {
      const int light = GetBandLight(p, i - back);
      lights[i] = ToPixel({light, light, light});
    }
    return lights;
  }

  static int GetSlant(Sweep sweep, int row) {
    // Counting down from the screen height keeps the index from going negative, and with a column
    // added it still fits the size of Lights.
    if (sweep == Sweep::kUpAndAcross) return kScreenHeight - row;
    return sweep == Sweep::kDownAndAcross ? row : 0;
  }
};

}  // namespace

EffectTable GetMaskSweepEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectAlphaGradient>(kEffectAlphaGradient, "Alpha gradient"),
      Entry<CEffectBandSweep>(kEffectBandSweep, "Band of light"),
  };
  return kEffects;
}

}  // namespace hextale
