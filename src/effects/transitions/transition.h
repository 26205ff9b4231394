// A picture transition draws one step of the change from an old picture (the source) to a new one
// (the target) over the whole screen. It keeps nothing from one step to the next.
#pragma once

#include <algorithm>

#include "base/arithmetic.h"
#include "effects/transitions/picture_window.h"

namespace hextale {

/// A moment strictly between the two ends: 0 < step < length.
struct TransitionFrame {
  PictureWindow source;
  PictureWindow target;
  int step;
  int length;

  /// The share of `whole` that has been covered, and the share that is still to come.
  int Done(int whole) const { return MulDiv(whole, step, length); }
  int Left(int whole) const { return MulDiv(whole, length - step, length); }
  double DoneExactly(double whole) const { return whole * step / length; }

  int HalfLength() const { return length / 2; }

  /// The same moment seen from the other end.
  TransitionFrame Reversed() const { return {target, source, length - step, length}; }
};

class CTransition {
 public:
  virtual ~CTransition() = default;

  /// Shows the source at step 0, the target at step `length` and the pattern in between. An offset
  /// places the screen's corner in its picture. Draws nothing when a picture is missing, smaller
  /// than the screen, or paletted where the pattern cannot take that.
  virtual void Run(const CPicture* source, const CPicture* target, int step, int length,
                   Point sourceOffset = {}, Point targetOffset = {});

  /// Runs the motion backwards with the pictures exchanged, so that the old picture leaves by the
  /// way the new one would have come.
  void SetReverse(bool reverse) { reverse_ = reverse; }

 private:
  virtual bool AllowPaletted() const { return false; }
  virtual void Draw(const TransitionFrame& frame) = 0;

  bool reverse_ = false;
};

}  // namespace hextale
