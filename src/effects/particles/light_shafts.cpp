// Five slanting beams that light up the upper half of the screen, and flicker now and then. All
// layers that run it show the beams of the last Start.
#include <array>

#include "effects/common/chance.h"
#include "effects/common/effect.h"
#include "effects/common/lighting.h"

namespace hextale {
namespace {

constexpr int kBeamCount = 5;
constexpr int kBeamRows = kScreenHeight / 2;
constexpr int kBeamWidth = 48;
/// Places and levels of brightness count in 256ths.
constexpr int kFractionBits = 8;
constexpr int kOne = 1 << kFractionBits;
/// A beam is one level darker in each row, and this many darker with each pixel off its middle.
constexpr int kLevelsPerPixel = 8;
constexpr int kLevelsGainedOverLength = 256;

struct ShaftParams {
  int32_t frames = 15;
  int32_t side = 0;  ///< 0 from the left, 1 from the right.
  int32_t unused = 0;
};

struct Beam {
  bool on = false;
  int framesToToggle = 0;
  int32_t x = 0;  ///< Of its left edge, in the top row.
  int32_t slant = 0;
  int32_t level = 0;  ///< At its edges, in the top row and the first frame.
};

/// Each beam starts further in, leans more and is fainter than the one before.
Beam MakeBeam(int index, int32_t side) {
  const int32_t inward = 1 - 2 * side;
  return {.on = true,
          .framesToToggle = Random() % 40 + 20,
          .x = (side * kScreenWidth + inward * (96 * index - 192)) * kOne,
          .slant = inward * (96 + 128 * index),
          .level = kBeamRows * kOne * (7 - index) / 7 - 336 * kOne};
}

void Flicker(Beam& beam) {
  if (--beam.framesToToggle > 0) return;
  beam.on = !beam.on;
  beam.framesToToggle = beam.on ? Random() % 160 + 60 : Random() % 2 + 1;
}

void DrawBeam(const Beam& beam, int32_t gain) {
  std::array<Pixel, kBeamWidth> light;
  for (int y = 0; y < kBeamRows; ++y) {
    const int32_t edgeLevel = ((beam.level + gain) >> kFractionBits) - y;
    for (int x = 0; x < kBeamWidth; ++x) {
      light[x] = GreyPixel(edgeLevel + kLevelsPerPixel * std::min(x, kBeamWidth - x));
    }
    AddLightRow({(beam.x + y * beam.slant) >> kFractionBits, y}, light);
  }
}

class CEffectLightShafts : public Effect<ShaftParams> {
 public:
  static constexpr EffectTraits kTraits{.redrawsAtEnd = true, .restartArguments = 3};
  using Effect::Effect;

  void OnStart(EffectLayerRecord& record, int) override {
    for (int i = 0; i < kBeamCount; ++i) beams_[i] = MakeBeam(i, record.Read<Params>().side);
  }

  void Draw(EffectLayerRecord& record, int) override {
    constexpr int32_t kFullGain = kLevelsGainedOverLength * kOne;
    const int32_t gain = record.frameCount < 1 ? kFullGain : Interpolate(record, 0, kFullGain);
    for (Beam& beam : beams_) {
      Flicker(beam);
      if (beam.on) DrawBeam(beam, gain);
    }
  }

 private:
  std::array<Beam, kBeamCount> beams_;
};

}  // namespace

EffectTable GetLightShaftEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectLightShafts>(kEffectLightShafts, "Light shafts")};
  return kEffects;
}

}  // namespace hextale
