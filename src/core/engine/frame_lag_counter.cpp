/*
 * Added time builds up lag, consumed frames repay it, and the level climbs by at most one per
 * call.
 */
#include "core/engine/frame_lag_counter.h"

#include <algorithm>

namespace hextale {

void CFrameLagCounter::AddTime(int ms) {
  consumed_ = false;
  lag_ += ms;
  if (lag_ < step_) {
    level_ = 0;
    return;
  }
  const int64_t lagPerLevel = int64_t{multiplier_} * step_;
  // With multiplier 2 and step 50, level 2 rises above lag 200 but falls only below 100.
  if (lag_ > lagPerLevel * level_) ++level_;
  if (level_ > 1 && lag_ < lagPerLevel * (level_ - 1)) --level_;
  level_ = std::min(level_, maxLevel_);
}

void CFrameLagCounter::ConsumeFrames(int count) {
  // Running ahead banks at most one step.
  lag_ = std::max(lag_ - int64_t{count} * step_, -int64_t{step_});
  consumed_ = true;
}

void CFrameLagCounter::Reset() {
  lag_ = 0;
  level_ = 0;
  consumed_ = true;
}

// Drops lag if no frames were consumed since the last AddTime.
void CFrameLagCounter::ResetIfUnused() {
  if (!consumed_) Reset();
}

}  // namespace hextale
