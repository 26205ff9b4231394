/*
 * Finds where the new picture ends in each row, from random values, summed waves or the row
 * number; only the first span's `end` is written, so its `begin` stays 0.
 */
#include "effects/transitions/mask_wipes.h"

#include <cmath>

#include "base/random.h"
#include "effects/transitions/transition_set.h"

namespace hextale {
namespace {

/// Angles are in degrees.
struct EdgeWave {
  int size;
  int pulsePerStep;
  int anglePerRow;
  int phase;

  double Amplitude(int64_t step) const {
    // The sine plus 1.5 stays between 0.5 and 2.5, so the wave pulses but never dies out.
    return kScreenWidth * (std::sin(MaskAngle(step * pulsePerStep)) + 1.5) * size * 0.004;
  }
  double Swing(int64_t step, int y) const {
    constexpr int kAnglePerStep = 17;
    return std::sin(MaskAngle(anglePerRow * y + phase + kAnglePerStep * step));
  }
};

constexpr EdgeWave kEdgeWaves[] = {{8, 35, 2, 0}, {5, 53, 3, 70}, {2, 21, 7, 250}};

}  // namespace

void CTransitionRaggedWipe::BuildMask(const TransitionFrame& frame, TransitionMask& mask) {
  constexpr int kRange = kRandomMax + 1;
  const auto rows = owner_.GetRandomRows();
  for (int y = 0; y < kScreenHeight; ++y) {
    // Further left by the soft edge, so that its fade is off the screen at the start too.
    const int start = -(kScreenWidth * rows[y].start / kRange) - SoftEdge();
    const int end = kScreenWidth + kScreenWidth * rows[y].end / (2 * kRange);
    mask[y][0].end = start + frame.Done(end - start);
  }
}

void CTransitionWavyWipe::BuildMask(const TransitionFrame& frame, TransitionMask& mask) {
  // The middle of the edge starts and ends this far outside the screen.
  constexpr int kMargin = 3 * kScreenWidth / 20;
  const int middle = frame.Done(kScreenWidth + 2 * kMargin) - kMargin;
  std::array<double, kScreenHeight> swings{};
  for (const EdgeWave& wave : kEdgeWaves) {
    const double amplitude = wave.Amplitude(frame.step);
    for (int y = 0; y < kScreenHeight; ++y) {
      // The sizes add up to 15, so the swings reach at most 15 * 2.5 * 0.004 * 0.5 = 0.075 screen
      // widths, half of `kMargin`.
      swings[y] += wave.Swing(frame.step, y) * amplitude * 0.5;
    }
  }
  for (int y = 0; y < kScreenHeight; ++y) mask[y][0].end = RoundToInt(swings[y] + middle);
}

void CTransitionCornerWipe::BuildMask(const TransitionFrame& frame, TransitionMask& mask) {
  const int foremost = frame.Done(kScreenHeight + kEdgeWidth + kScreenWidth) - kEdgeWidth;
  for (int y = 0; y < kScreenHeight; ++y) {
    // One column less per row makes the 45 degrees; at the end, the last row of `kTopLeft` still
    // reaches `kScreenWidth` + 1.
    mask[y][0].end = foremost - (corner_ == Corner::kTopLeft ? y : kScreenHeight - y);
  }
}

}  // namespace hextale
