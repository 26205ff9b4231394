#pragma once

#include <cstdint>

#include "core/engine/frame_lag_counter.h"

namespace hextale {

class CSettingsView;

/// The pace of the frames and how far behind it they are. Times are milliseconds.
struct FrameTiming {
  FrameTiming(const CSettingsView& settings, bool frameSkipOff);

  const int initialFrameTime;
  const int maxSkipFrame;
  const int maxSkipFrameBackScript;
  int frameTime;
  int elapsed = 0;  ///< From the start of the last frame to the start of this one.
  int64_t lag = 0;
  int frameLag = 0;  ///< The part of the lag that screens may catch up on.
  CFrameLagCounter counter;
};

}  // namespace hextale
