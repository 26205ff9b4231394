#pragma once

#include <array>

#include "effects/transitions/transition.h"
#include "media/graphics/screen.h"

namespace hextale {

/// Columns `begin` .. `end` - 1 of a screen row.
struct MaskSpan {
  int begin = 0;
  int end = 0;
};

/// Where a row shows the new picture, from left to right. The spans may reach beyond the screen
/// or overlap.
using MaskRow = std::array<MaskSpan, 2>;
using TransitionMask = std::array<MaskRow, kScreenHeight>;

/// A whole number of degrees in radians, after whole turns are taken off.
constexpr double MaskAngle(int64_t degrees) { return degrees % 360 * 0.017453277777777776; }

/// Shows the new picture inside a shape and the old one around it, both in place.
class CMaskTransition : public CTransition {
 protected:
  static constexpr int kHardEdge = 0;

  /// A soft edge suits the wipes from the left: the new picture fades out over `softEdge` pixels
  /// beyond the end of each row's first span.
  explicit CMaskTransition(int softEdge = kHardEdge) : softEdge_(softEdge) {}

  int SoftEdge() const { return softEdge_; }

 private:
  /// Marks the shape in a mask that starts out empty.
  virtual void BuildMask(const TransitionFrame& frame, TransitionMask& mask) = 0;

  void Draw(const TransitionFrame& frame) final;

  int softEdge_;
};

}  // namespace hextale
