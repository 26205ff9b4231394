#pragma once

#include <cstdint>

namespace hextale {

/// Turns the time by which the loop has fallen behind into a level: how many frames a screen may
/// step over at once. The level holds only while some screen consumes frames in every frame.
class CFrameLagCounter {
 public:
  CFrameLagCounter(int maxLevel, int multiplier) : maxLevel_(maxLevel), multiplier_(multiplier) {}

  void SetStep(int ms) { step_ = ms; }
  void AddTime(int ms);
  void ConsumeFrames(int count);
  int LimitSkip(int count) const { return count >= 0 && count < level_ ? count : level_; }
  void Reset();
  void ResetIfUnused();

 private:
  int maxLevel_;
  int multiplier_;
  int step_ = 50;
  int64_t lag_ = 0;
  int level_ = 0;
  bool consumed_ = false;
};

}  // namespace hextale
