// The picture as water that recedes towards its top: a steady swell, and single waves that travel
// over it, move its rows sideways, the less the farther off they are.
#include <cmath>
#include <span>

#include "base/arithmetic.h"
#include "base/random.h"
#include "effects/common/effect.h"
#include "effects/common/picture_rows.h"

namespace hextale {
namespace {

constexpr int kMaxWaves = 20;

struct WaterSurfaceParams {
  int32_t frames = 20;
  int32_t horizon = kScreenHeight / 2;  ///< Only limits `rows`.
  int32_t rows = kScreenHeight / 2;     ///< From the far distance to the near one.
  int32_t farDistance = 500;
  int32_t nearDistance = 100;
  int32_t direction = 0;
  int32_t amplitude = 100;
  int32_t waveCount = 5;
  int32_t wavePercent = 100;  ///< Of the amplitude.
  int32_t waveSpeed = 50;
  int32_t waveWidth = 20;
  int32_t sourceLayer = kOwnLayer;

  bool Approaches() const { return direction == 1; }

  void Correct() {
    horizon = std::clamp(horizon, 0, kScreenHeight - 1);
    rows = std::clamp(rows, 1, kScreenHeight - horizon);
    nearDistance = std::min(nearDistance, INT32_MAX - 1);
    farDistance = std::max(farDistance, nearDistance + 1);
    waveCount = std::clamp(waveCount, 0, kMaxWaves);
  }
};

/// Between rows of the picture and distances from the viewer.
class WaterPlane {
 public:
  explicit WaterPlane(const WaterSurfaceParams& p = {})
      : near_(p.nearDistance),
        rows_(p.rows),
        depth_(rows_ * p.farDistance / (p.farDistance - near_)) {}

  bool Covers(int row) const { return row < rows_; }
  double GetDistance(int row) const { return near_ * depth_ / std::max(depth_ - rows_ + row, 0.1); }
  int GetRow(double distance) const {
    distance = std::max(distance, 0.1);
    return ToInt(rows_ - (distance - near_) * depth_ / distance);
  }
  /// How large things look there; 1 at the near distance.
  double GetScale(double distance) const { return near_ / distance; }

 private:
  double near_;
  double rows_;
  double depth_;  ///< The rows from the near distance to infinity.
};

struct Wave {
  int32_t delay = 0;
  int32_t amplitude = 0;
  int32_t speed = 0;
  int32_t distance = 0;
  int32_t width = 0;
};

/// One that waits at the end from which the waves come.
Wave MakeWave(const WaterSurfaceParams& p) {
  Wave wave;
  wave.delay = Random() % 50;
  wave.amplitude = MulDiv(Random() % 100 + 50, MulDiv(p.amplitude, p.wavePercent, 100), 100);
  wave.speed = std::max(MulDiv(p.waveSpeed, Random() % 60 + 70, 100), 1);
  wave.distance = p.Approaches() ? p.farDistance : p.nearDistance;
  wave.width = std::max(MulDiv(p.waveWidth, Random() % 40 + 80, 100), 1);
  return wave;
}

Wave MakeWaveUnderWay(const WaterSurfaceParams& p) {
  Wave wave = MakeWave(p);
  const int travelled = Remainder(Random(), p.farDistance - p.nearDistance);
  wave.delay = 0;
  wave.distance += p.Approaches() ? -travelled : travelled;
  return wave;
}

void Advance(Wave& wave, const WaterSurfaceParams& p) {
  if (wave.delay > 0) {
    --wave.delay;
    return;
  }
  wave.distance += p.Approaches() ? -wave.speed : wave.speed;
  if (p.Approaches() ? wave.distance < p.nearDistance : wave.distance > p.farDistance) {
    wave = MakeWave(p);
  }
}

/// A wave is a single hump over its width to either side.
double GetWaveHeight(const Wave& wave, const WaterPlane& plane, int row) {
  if (wave.delay != 0 || !plane.Covers(row)) return 0;
  const double inner = std::max<double>(wave.distance - wave.width, 1);
  double outer = wave.distance + wave.width;
  if (outer <= inner) outer = inner + 0.1;
  if (row < plane.GetRow(outer) || row > plane.GetRow(inner)) return 0;
  const double distance = plane.GetDistance(row);
  return (1 - std::cos((distance - inner) / (outer - inner) * kShortTurn)) *
         plane.GetScale(distance) * wave.amplitude;
}

class CEffectWaterSurface : public Effect<WaterSurfaceParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void OnStart(EffectLayerRecord& record, int layer) override { Resume(record, layer); }

  void Resume(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    plane_ = WaterPlane(p);
    for (Wave& wave : waves_) wave = MakeWaveUnderWay(p);
  }

  void Calc(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    for (Wave& wave : std::span(waves_).first(p.waveCount)) Advance(wave, p);
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    const CPicture* picture = FindSourcePicture(p.sourceLayer, layer);
    if (!picture) return;
    const Placement visible = ClipRowsToScreen(*picture, record.dest.Origin());
    RowTable offsets;
    for (int i = 0; i < visible.source.h; ++i) {
      offsets[i] = GetOffset(p, record.frame, visible.source.y + i);
    }
    picture->PutRaster(visible.at, visible.source, /*transparent=*/false, offsets);
  }

 private:
  int GetOffset(const Params& p, double frame, int row) const {
    constexpr double kFiveTurns = 31.4159;
    const double swellPhase = (p.Approaches() ? -frame : frame) / kScreenHeight * kFiveTurns;
    const double distance = plane_.GetDistance(row);
    double offset = RoundToInt(p.amplitude * plane_.GetScale(distance) *
                               std::cos(distance * 0.08 + swellPhase));
    for (const Wave& wave : std::span(waves_).first(p.waveCount)) {
      offset += GetWaveHeight(wave, plane_, row);
    }
    return RoundToInt(offset);
  }

  // Shared by all layers, and not saved.
  WaterPlane plane_;
  std::array<Wave, kMaxWaves> waves_;
};

}  // namespace

EffectTable GetWaterSurfaceEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectWaterSurface>(kEffectWaterSurface, "Water surface")};
  return kEffects;
}

}  // namespace hextale
