/*
 * Turns elapsed time into whole ticks of a volume fade and works out the level for the moment.
 * Update moves the fade on and returns true once, when a fade-out ends; GetLevel reads the state
 * without changing it.
 */
#include "media/sound/bgm_fade.h"

#include <algorithm>
#include <utility>

#include "base/arithmetic.h"
#include "platform/audio_mixer.h"
#include "platform/clock.h"

namespace hextale {

void BgmFade::FadeIn(int ticks, int64_t now) {
  direction_ = ticks > 0 ? Direction::kIn : Direction::kNone;
  totalTicks_ = ticks;
  elapsedTicks_ = 0;
  lastTickTime_ = now;
}

void BgmFade::FadeOut(int ticks, int64_t now) {
  if (direction_ == Direction::kIn) {
    // Carries the loudness reached over to the new length. At 4 of 10 ticks in, a fade-out of 20
    // starts at (10 - 4) * 20 / 10 = 12, leaving 8 of 20, the same share.
    elapsedTicks_ = MulDiv(totalTicks_ - elapsedTicks_, ticks, totalTicks_);
  } else if (direction_ == Direction::kNone) {
    elapsedTicks_ = 0;
    lastTickTime_ = now;
  }
  direction_ = Direction::kOut;
  totalTicks_ = ticks;
  elapsedTicks_ = std::min(elapsedTicks_, ticks);
}

bool BgmFade::Update(int64_t now) {
  const int64_t ticks = (now - lastTickTime_) / kTickMs;
  if (direction_ == Direction::kNone || ticks == 0) return false;
  // Moves on by whole ticks, so the remainder counts towards the next one.
  lastTickTime_ += ticks * kTickMs;
  elapsedTicks_ = Saturate(elapsedTicks_ + ticks);
  if (elapsedTicks_ < totalTicks_) return false;
  return std::exchange(direction_, Direction::kNone) == Direction::kOut;
}

int BgmFade::GetMsToNextTick(int64_t now) const {
  if (direction_ == Direction::kNone) return kForever;
  return Saturate(std::max<int64_t>(lastTickTime_ + kTickMs - now, 0));
}

int BgmFade::GetLevel(int volumePercent) const {
  if (direction_ == Direction::kNone) return LevelOfPercent(volumePercent);
  const int ticksAboveSilence =
      direction_ == Direction::kIn ? elapsedTicks_ : totalTicks_ - elapsedTicks_;
  // Rises evenly from silence: halfway at volume 80 it is 4000 above kSilentLevel.
  return MulDiv(ticksAboveSilence, volumePercent * 100, totalTicks_) + kSilentLevel;
}

}  // namespace hextale
