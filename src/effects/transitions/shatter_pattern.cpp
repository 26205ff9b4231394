#include "effects/transitions/shatter_pattern.h"

#include <cmath>

#include "effects/common/shards.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

/// How far the shards have come, in multiples of their velocity. They creep for the first fifth of
/// the time, and then even the slowest covers 0.3 of the screen's diagonal.
double ShardTravel(int step, int length) {
  constexpr double kCreepPerStep = 0.01;
  const int hold = length / 5;
  if (step <= hold) return kCreepPerStep * step;
  const double flight = std::hypot(kScreenWidth, kScreenHeight) / Shard::kBaseSpeed * 0.3;
  return kCreepPerStep * hold + (step - hold) * flight / (length - hold);
}

}  // namespace

void CTransitionShatter::Draw(const TransitionFrame& frame) {
  const double travel = ShardTravel(frame.step, frame.length);
  frame.target.Put(kScreenRect);
  for (const Shard& shard : GetShards()) {
    const ShardVelocity velocity = shard.VelocityFrom({kScreenWidth / 2, kScreenHeight / 2}, 100);
    shard.Draw(frame.source.Picture(), frame.source.Origin(),
               {RoundToInt(travel * velocity.x), RoundToInt(travel * velocity.y)});
  }
}

}  // namespace hextale
