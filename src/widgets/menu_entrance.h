#pragma once

#include "base/geometry.h"
#include "input/mouse_state.h"
#include "settings/settings_view.h"

namespace hextale {

class CMenuGrid;

/// How a screen's menu comes on, by the `menuStart` keys: a wait, and then an animation.
class MenuEntrance {
 public:
  MenuEntrance() = default;
  explicit MenuEntrance(const CSettingsView& settings);

  void Restart() { frame_ = 0; }
  /// Until then the menu takes no input.
  bool IsOver() const { return frame_ >= waitFrames_ + effectFrames_; }
  /// One frame, which is then redrawn whole. A click skips to the end.
  void Advance(const CMouseState& mouse);
  /// Draws as much of the menu as shows by now.
  void Print(CMenuGrid& menu) const;

 private:
  int waitFrames_ = 0;
  int effectFrames_ = 0;
  int effectType_ = 0;
  Point delta_;
  int frame_ = 0;
};

}  // namespace hextale
