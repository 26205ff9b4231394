#pragma once

#include <cstdint>

namespace hextale {

/// When the frames of one level are due. Their nominal times lie one period apart, and each may
/// start a little early; a late frame restarts the grid. Times are milliseconds.
class FrameCadence {
 public:
  FrameCadence(int64_t now, int period);

  int64_t GetDueTime() const { return due_; }

  /// Gives the time since the last frame began.
  int BeginFrame(int64_t now);
  /// The frame may have changed the period.
  void EndFrame(int64_t now, int period);

 private:
  int period_;
  int64_t nominal_;  ///< Of the last frame.
  int64_t lastBegin_;
  int64_t due_ = 0;
};

}  // namespace hextale
