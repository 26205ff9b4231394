// Pictures with a mask, whose rows swing from side to side.
#include <cmath>

#include "base/arithmetic.h"
#include "effects/common/effect.h"
#include "effects/common/picture_rows.h"
#include "effects/waves/wave_shift.h"

namespace hextale {
namespace {

// Both effects here shift the rows of a picture sideways, each by its own amount, after
// ClipRowsToScreen has cut the picture to what the screen shows. The sway collects the shifts in a
// table and hands it to PutRaster; its ripple moves on in Calc and is kept in the record's
// parameters. The layer wave blends row by row and works everything out from the record's frame,
// so it needs no Calc.
constexpr int32_t kSideways = 2;

struct SwayParams {
  int32_t frames = 20;
  int32_t swingFrames = 20;  ///< There and back.
  int32_t right = 10;
  int32_t left = 10;
  int32_t rightwardPercent = 50;  ///< Of the swing's frames.
  int32_t direction = kSideways;  ///< No other draws anything.
  int32_t loops = 1;
  int32_t sourceLayer = kOwnLayer;
  int32_t hangs = 0;  ///< The bottom swings and the top stays, not the other way round.
  int32_t rippleAmplitude = 0;
  int32_t rippleRows = 1;
  int32_t rippleSpeed = 1;
  int32_t ripplePhase = 0;  ///< Advances with every frame.
};

/// Where the free end of the picture is.
double GetSwing(const EffectLayerRecord& record, const SwayParams& p) {
  const int inSwing = p.swingFrames > 0 ? record.frame % p.swingFrames : record.frame;
  const int frame = std::max(std::min(inSwing, record.frameCount - 1), 0);
  // With the defaults, 10 of the 20 frames go rightwards. Frame 0 gives -10, frame 5 gives (1 -
  // cos 90°) / 2 * 20 - 10 = 0, and frame 10 starts the way back at +10, so the halves meet
  // without a jump.
  const int rightwardFrames = MulDiv(p.rightwardPercent, p.swingFrames, 100);
  const auto travelled = [&](int done, int frames) {
    return (1 - std::cos(kShortPi * done / std::max(frames, 1))) / 2 * (p.right + p.left);
  };
  if (frame < rightwardFrames) return travelled(frame, rightwardFrames) - p.left;
  return p.right - travelled(frame - rightwardFrames, p.swingFrames - rightwardFrames);
}

double GetRipple(const SwayParams& p, int row) {
  if (p.rippleAmplitude <= 0) return 0;
  const int period = std::max(p.rippleRows, 1);
  return p.rippleAmplitude * std::cos(kShortTurn / period * ((row + p.ripplePhase) % period));
}

class CEffectSway : public Effect<SwayParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void Calc(EffectLayerRecord& record, int) override {
    auto p = record.Read<Params>();
    if (p.loops && p.swingFrames > 0) record.frame %= p.swingFrames;
    // The phase lives in the record, so it must be written back below, or the ripple would stand
    // still.
    p.ripplePhase = (p.ripplePhase + p.rippleSpeed) % std::max(p.rippleRows, 1);
    record.Write(p);
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    const CPicture* picture = FindSourcePicture(p.sourceLayer, layer);
    if (!picture || p.direction != kSideways) return;
    const Placement visible = ClipRowsToScreen(*picture, record.dest.Origin());
    const int rows = visible.source.h;
    const double swing = GetSwing(record, p);
    RowTable offsets;
    for (int i = 0; i < rows; ++i) {
      const int fromFreeEnd = p.hangs ? rows - i : i;
      // Counted over the visible rows: 1 at the free end, about 0.29 halfway and near 0 at the
      // still end, so the picture bends instead of slanting.
      const double freedom = 1 - std::sin(fromFreeEnd * kShortPi / rows * 0.5);
      offsets[i] = RoundToInt((swing + GetRipple(p, i)) * freedom);
    }
    picture->PutRaster(visible.at, visible.source, /*transparent=*/true, offsets);
  }
};

struct LayerWaveParams {
  int32_t frames = 20;
  int32_t toAmplitude = 32;
  int32_t speed = 10;          ///< In rows per frame.
  int32_t wavesPercent = 100;  ///< Of three waves over the screen's height.
  Easing amplitudeEasing;
  int32_t toOpacity = 100;
  // Takes the default above, so toOpacity has to be declared first. With both equal there is no
  // fade.
  int32_t fromOpacity = toOpacity;
  Easing opacityEasing;
};

class CEffectLayerWave : public Effect<LayerWaveParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    constexpr double kThreeTurns = 18.84954;
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kMask);
    if (!picture) return;
    const auto p = record.Read<Params>();
    // Hundredths of a pixel let a whole number grow in small steps; 32 pixels are 3200.
    const int hundredths = Ease(record, 0, p.toAmplitude * 100, p.amplitudeEasing);
    const MaskRule rule{.rounding = Rounding::kOnce,
                        .opacity = EaseWeight(record, p.fromOpacity, p.toOpacity, p.opacityEasing)};
    const double radiansPerRow = kThreeTurns / kScreenHeight * p.wavesPercent * 0.01;
    const Placement visible = ClipRowsToScreen(*picture, record.dest.Origin());
    for (int i = 0; i < visible.source.h; ++i) {
      // The picture's own row, not the visible one, so the wave keeps its place in the picture
      // when the top is cut off.
      const int row = visible.source.y + i;
      // At speed 10, row 5 in frame 3 has the phase that row 35 had in frame 0, so the wave runs
      // upwards.
      const int shift = GetWaveShift(hundredths, radiansPerRow * (p.speed * record.frame + row));
      BlendPictureRow(*picture, row, visible.at + Point{shift, i}, rule);
    }
  }
};

}  // namespace

EffectTable GetLayerWaveEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectSway>(kEffectSway, "Sway"),
      Entry<CEffectLayerWave>(kEffectLayerWave, "Layer wave"),
  };
  return kEffects;
}

}  // namespace hextale
