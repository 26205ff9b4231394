/*
 * Counts the frames of a menu's entrance and picks what to draw: nothing during the wait, then the
 * animation, then the plain menu. Print leaves the count alone, so Advance has to be called for
 * each frame.
 */
#include "widgets/menu_entrance.h"

#include "media/graphics/screen.h"
#include "widgets/menu_grid.h"

namespace hextale {
namespace {

// Wait and effect are added up, and two halves of the range still fit an int.
constexpr int kMaxFrames = INT32_MAX / 2;

}  // namespace

MenuEntrance::MenuEntrance(const CSettingsView& settings)
    : waitFrames_(settings.GetInt("menuStartWaitTime", 0, 0, kMaxFrames)),
      effectFrames_(settings.GetInt("menuStartEffectTime", 0, 0, kMaxFrames)),
      effectType_(settings.GetInt("menuStartEffectType")),
      delta_(settings.GetPoint("menuStartDelta*")) {}

void MenuEntrance::Advance(const CMouseState& mouse) {
  frame_ = mouse.IsAnyClicked() ? waitFrames_ + effectFrames_ : frame_ + 1;
  RequestFullRedraw();
}

void MenuEntrance::Print(CMenuGrid& menu) const {
  if (IsOver()) {
    menu.Print();
  } else if (frame_ >= waitFrames_) {
    // Here the effect time is at least 1, since with 0 the entrance would already be over. The
    // time passed runs from 0 to one less than that.
    menu.PrintAppear(frame_ - waitFrames_, effectFrames_, effectType_, delta_);
  }
}

}  // namespace hextale
