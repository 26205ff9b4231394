#pragma once

#include <optional>

#include "base/geometry.h"
#include "input/mouse_state.h"

namespace hextale {

class CPicture;

/// A bar that the player drags to a value of 0 .. maximum.
class CSlider {
 public:
  struct Setup {
    const CPicture* bar = nullptr;  ///< Shows the full bar at `source`.
    int maximum = 100;
    Rect area;
    Point source;
    bool transparent = true;
    const CPicture* background = nullptr;  ///< Screen-sized; erases the last drawing.
  };

  explicit CSlider(const Setup& setup);

  int GetValue() const { return value_; }
  /// Also ends a drag.
  void SetValue(int value);
  bool IsDragging() const { return dragging_; }

  /// The value, in every frame from the press to the release.
  std::optional<int> Calc(const CMouseState& mouse);
  /// Draws when the value has changed, on a full redraw, or when forced.
  void Print(bool force = false, bool translucent = false) const;

 private:
  bool HitTest(Point point) const;
  int ValueFromX(int x) const;

  Setup setup_;
  int value_ = 0;
  int previous_ = -1;
  bool dragging_ = false;
};

}  // namespace hextale
