#include "core/app/frame_cadence.h"

#include <algorithm>
#include <utility>

#include "base/arithmetic.h"

namespace hextale {
namespace {

constexpr int kEarlyStartMs = 5;

}  // namespace

FrameCadence::FrameCadence(int64_t now, int period) : nominal_(now), lastBegin_(now) {
  EndFrame(now, period);
}

int FrameCadence::BeginFrame(int64_t now) {
  nominal_ = std::max(nominal_ + period_, now);
  return Saturate(now - std::exchange(lastBegin_, now));
}

void FrameCadence::EndFrame(int64_t now, int period) {
  period_ = period;
  // Even when the frames cannot keep up, the rest of the machine gets a moment between them.
  due_ = std::max(nominal_ + period - kEarlyStartMs, now + 1);
}

}  // namespace hextale
