/*
 * Places figures on an ellipse and turns it by one position at a time. StartTurn sets a direction,
 * then Turn runs once a frame, and only its last frame changes the front position; until then the
 * frame count shifts the angles. GetStands turns the angles into places, strengths and depths.
 */
#include "screens/extras/heroine_circle.h"

#include <algorithm>
#include <cmath>

#include "base/arithmetic.h"

namespace hextale {
namespace {

constexpr int kFullTurn = 360;
constexpr int kFrontAngle = 90;
/// A little short of 2 pi, which decides how some places round.
constexpr double kFullTurnRadians = 6.28318;

}  // namespace

HeroineCircle::HeroineCircle(const CSettingsView& settings, int count, int front)
    : turnFrames_(std::max(settings.GetInt("turnFrame", 10), 1)),
      deltaAngle_(settings.GetInt("deltaAngle", 15)),
      backPercent_(settings.GetInt("percent1", 20)),
      frontPercent_(settings.GetInt("percent2", 110)),
      reach_(settings.GetSize("circle*", {250, 120})),
      count_(count),
      front_(front) {}

bool HeroineCircle::Turn() {
  if (++frame_ < turnFrames_) return false;
  front_ = Wrap(front_ + direction_, count_);
  direction_ = frame_ = 0;
  return true;
}

// Angle 90 is the front. With 4 positions, deltaAngle 0 and position 0 in front, position 1 gets 3
// * 90 + 90 = 360, wrapped to 0, at the right edge; a turn of +1 moves it towards 90.
HeroineCircle::Stand HeroineCircle::GetStand(int position) const {
  const int step = kFullTurn / count_;
  const int turned = MulDiv(step, frame_, turnFrames_) * direction_;
  const int behindFront = Wrap(front_ - position, count_) * step;
  const int angle = Wrap(int64_t{deltaAngle_} + kFrontAngle + behindFront + turned, kFullTurn);
  const double radians = angle * kFullTurnRadians * (1.0 / kFullTurn);
  const double sine = std::sin(radians);
  const int percent = backPercent_ + ToInt((frontPercent_ - backPercent_) * (sine + 1) * 0.5);
  return {
      .position = position,
      .at = {RoundToInt(std::cos(radians) * reach_.w), ToInt(((1 - sine) * reach_.h + 1) * 0.5)},
      .percent = std::clamp(percent, 1, 100),
      .depth = RoundToInt(sine * 100)};
}

std::vector<HeroineCircle::Stand> HeroineCircle::GetStands() const {
  std::vector<Stand> stands;
  for (int position = 0; position < count_; ++position) stands.push_back(GetStand(position));
  // This way of sorting settles which of two at the same depth covers the other.
  for (int i = 0; i < count_; ++i) {
    // Positions 0 to 3 with depths 100, 0, -100 and 0 come out as 2, 1, 3, 0, so 3 is drawn over
    // 1.
    for (int j = i + 1; j < count_; ++j) {
      if (stands[i].depth > stands[j].depth) std::swap(stands[i], stands[j]);
    }
  }
  return stands;
}

}  // namespace hextale
