#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace hextale {

class CPicture;
class CSettingsView;

/// Shows how many milliseconds the last frame's work took, behind a glyph that blinks, or that
/// marks a full redraw.
class CLoadMeter {
 public:
  explicit CLoadMeter(const CSettingsView& gameSettings);

  void SetStartTime(int64_t ms) { startTime_ = ms; }
  void SetEndTime(int64_t ms) { duration_ = ms - startTime_; }
  void Print();

 private:
  const CPicture& glyphs_;
  Size glyphSize_;
  Point position_;
  int64_t startTime_ = 0;
  int64_t duration_ = 0;
  int blink_ = 0;
};

}  // namespace hextale
