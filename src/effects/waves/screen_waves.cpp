// Waves that run through whatever is on the screen.
#include <cmath>

#include "base/arithmetic.h"
#include "effects/common/effect.h"
#include "effects/waves/wave_shift.h"
#include "media/graphics/row_kernels.h"

namespace hextale {
namespace {

// Three effects rework the screen's rows in place, so what they show depends on what was drawn
// before them. The heat haze mixes each row with a shifted copy of itself, the screen wave moves
// whole rows, and the reflection copies rows from above a horizon to below it. The first two take
// their time from the record's frame; the reflection counts its own draws.
constexpr double kRadiansPerRow = kShortTurn / kScreenHeight;

/// Three waves; `waves` is how many of each fit into the screen's height.
struct HeatHazeParams {
  int32_t frames = 9999;
  int32_t firstRow = 0;
  int32_t rows = kScreenHeight;
  int32_t rampFrames = 0;
  int32_t amplitudePercent = 100;
  int32_t wavesPercent = 100;
  int32_t speedPercent = 100;
  int32_t amplitude1 = 9;
  int32_t waves1 = 7;
  int32_t speed1 = 11;
  int32_t amplitude2 = 4;
  int32_t waves2 = 17;
  int32_t speed2 = -23;
  int32_t amplitude3 = 6;
  int32_t waves3 = 2;
  int32_t speed3 = -5;

  void Correct() {
    firstRow = std::clamp(firstRow, 0, kScreenHeight - 1);
    // Has to follow the line above, as the limit depends on the corrected firstRow. Zero rows are
    // allowed here, but Draw still treats one.
    rows = std::clamp(rows, 0, kScreenHeight - firstRow);
  }
};

double SumHazeWaves(const HeatHazeParams& p, int y, double time) {
  const auto wave = [&](double amplitude, double waves, double speed, double t) {
    // A wave count of 7 at 100 percent makes 7 turns over the screen's height. The second and
    // third waves get the time negated, so with their negative default speeds all three run
    // upwards.
    const double phase = waves * p.wavesPercent * 0.01 * y + speed * p.speedPercent * 0.01 * t;
    return amplitude * p.amplitudePercent * 0.01 * std::cos(kRadiansPerRow * phase);
  };
  return wave(p.amplitude1, p.waves1, p.speed1, time) +
         wave(p.amplitude2, p.waves2, p.speed2, -time) +
         wave(p.amplitude3, p.waves3, p.speed3, -time);
}

/// Mixes into each pixel the one `offset` to its right, where there is one.
void BlendWithShifted(Pixel* row, int offset) {
  // At a full screen width the count becomes 0 and nothing is mixed.
  offset = std::clamp(offset, -kScreenWidth, kScreenWidth);
  const int count = kScreenWidth - std::abs(offset);
  std::array<Pixel, kScreenWidth> partners;
  // Copied first, because the row is overwritten while it is mixed. Offset 3 mixes pixel 0 with
  // pixel 3 and leaves the last three alone; offset -3 mixes pixel 3 with pixel 0 and leaves the
  // first three.
  std::copy_n(row + std::max(offset, 0), count, partners.data());
  Pixel* first = row + std::max(-offset, 0);
  MixRow(first, first, partners.data(), {160, 96, Rounding::kEachTerm}, count);
}

class CEffectHeatHaze : public Effect<HeatHazeParams> {
 public:
  static constexpr EffectTraits kTraits{.redrawsAtEnd = true};
  using Effect::Effect;

  void Calc(EffectLayerRecord& record, int) override {
    constexpr int kLoopFrames = 9000;
    const int32_t ramp = record.Read<Params>().rampFrames;
    // Only the frames after the ramp repeat, so the haze does not swell up again: with a ramp of
    // 30, frame 9030 becomes 30, where the strength is already full.
    if (record.frame >= ramp) record.frame = ramp + (record.frame - ramp) % kLoopFrames;
  }

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    const double time = record.frame;
    const double strength = p.rampFrames > 0 && time < p.rampFrames ? time / p.rampFrames : 1;
    for (int y = p.firstRow; y < p.firstRow + std::max(p.rows, 1); ++y) {
      BlendWithShifted(GetScreenRow(y), RoundToInt(strength * SumHazeWaves(p, y, time)));
    }
  }
};

struct ScreenWaveParams {
  int32_t frames = 60;
  int32_t fromAmplitude = 0;
  int32_t toAmplitude = 64;
  Easing easing;

  void Correct() {
    fromAmplitude = std::min(fromAmplitude, kScreenWidth / 2 - 1);
    toAmplitude = std::min(toAmplitude, kScreenWidth / 2 - 1);
  }
};

/// Moves the row to the right, and blackens what that uncovers.
void ShiftRow(Pixel* row, int shift) {
  Pixel* end = row + kScreenWidth;
  // std::shift_right returns where the moved pixels now begin, so the fill covers just the gap
  // before them; std::shift_left returns where they end.
  if (shift > 0) std::fill(row, std::shift_right(row, end, shift), 0);
  if (shift < 0) std::fill(std::shift_left(row, end, -shift), end, 0);
}

class CEffectScreenWave : public Effect<ScreenWaveParams> {
 public:
  static constexpr EffectTraits kTraits{.redrawsAtEnd = true};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    const int hundredths = Ease(record, p.fromAmplitude * 100, p.toAmplitude * 100, p.easing);
    // Less than one pixel of amplitude leaves the screen as it is.
    if (hundredths < 100) return;
    // A growing wave is a dying one played backwards and upside down.
    const bool grows = p.toAmplitude > p.fromAmplitude;
    // Of 60 frames, frame 10 of a growing wave has time 50. With the row negated too, both kinds
    // run upwards by 10 rows per frame.
    const int time = grows ? record.frameCount - record.frame : record.frame;
    for (int y = 0; y < kScreenHeight; ++y) {
      const double angle = kRadiansPerRow * 3.0 * (10 * time + (grows ? -y : y));
      ShiftRow(GetScreenRow(y), GetWaveShift(hundredths, angle));
    }
  }
};

struct ReflectionParams {
  int32_t unusedFrames = 20;
  int32_t horizon = kScreenHeight / 2;
  int32_t unusedPercent = 100;
  int32_t unused = 0;

  // Leaves at least one row of water, by whose number GetMirroredRow divides.
  void Correct() { horizon = std::clamp(horizon, 0, kScreenHeight - 1); }
};

/// Water below a horizon, which mirrors what is above it.
class CEffectReflection : public Effect<ReflectionParams> {
 public:
  static constexpr EffectTraits kTraits{
      .fixedFrames = 99999, .redrawsAtEnd = true, .restartArguments = 4};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    constexpr int kLastTick = 1'000'000;
    // Moves on with each draw, whichever layer it is for, and starts over before the products
    // below can overflow.
    if (++ticks_ > kLastTick) ticks_ = 0;
    const int horizon = record.Read<Params>().horizon;
    for (int y = horizon; y < kScreenHeight; ++y) {
      const int source = GetMirroredRow(horizon, y - horizon);
      // Sources lie above the horizon, so no row already overwritten is read. Only with horizon 0
      // can a row be its own source, and it is then skipped.
      if (source != y) std::copy_n(GetScreenRow(source), kScreenWidth, GetScreenRow(y));
    }
  }

 private:
  int GetMirroredRow(int horizon, int depth) const {
    constexpr int kShoreRows = 10;  // Just above the horizon; only a ripple reaches them.
    const int rows = kScreenHeight - horizon;
    // The square packs the waves closely at the horizon and stretches them towards the bottom:
    // with 300 rows, depth 0 gives 1200 hundredths and depth 150 gives 300. Each tick takes off 3,
    // so the waves run towards the horizon.
    const int hundredthsOfTurn = (rows - depth) * (rows - depth) / rows * 4 - 3 * ticks_;
    // The ripple reaches 4 rows at the horizon and nearly 8 at the bottom.
    const int ripple = RoundToInt(std::cos(hundredthsOfTurn * kShortTurn * 0.01) * (rows + depth) *
                                  8.0 / (2 * rows));
    // Where the water is deeper than the picture above it is high, the top row is repeated.
    return std::max(std::min(horizon - kShoreRows - depth + ripple, horizon - 1), 0);
  }

  int ticks_ = 0;  ///< Draws on any layer.
};

}  // namespace

EffectTable GetScreenWaveEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectHeatHaze>(kEffectHeatHaze, "Heat haze"),
      Entry<CEffectScreenWave>(kEffectScreenWave, "Screen wave"),
      Entry<CEffectReflection>(kEffectReflection, "Reflection"),
  };
  return kEffects;
}

}  // namespace hextale
