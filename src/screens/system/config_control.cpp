/*
 * Implements the simple controls of the settings screen: a choice among radio buttons, an on/off
 * button and a clickable sample of the message window. The two button kinds follow one pattern:
 * Calc passes the button code to the shared handler, stores a decision in the game's config and
 * calls Refresh, which sets the buttons from the stored value.
 */
#include "screens/system/config_control.h"

#include <algorithm>

#include "core/engine/common_game.h"
#include "media/graphics/screen.h"
#include "platform/platform.h"

namespace hextale {

// Mask bits of 0 mean that the option cannot be locked.
bool ConfigControl::IsLocked(int maskBits) const { return (game_.GetConfigMask() & maskBits) != 0; }

RadioOption::RadioOption(const ConfigContext& context, const Setup& setup)
    : ConfigControl(context, setup.pageKey),
      group_(context.settings, setup.name, context.background, std::max(setup.itemCount, 1)),
      configType_(setup.configType),
      lockBit_(setup.lockBit) {}

void RadioOption::Refresh() {
  group_.LoadPictures();
  group_.SetEnable(!IsLocked(lockBit_));
  group_.SetSelect(std::clamp(game_.GetConfig(configType_), 0, group_.GetCount() - 1));
}

void RadioOption::Calc() {
  const int item = context_.handleCode(group_.Calc(game_.GetInputContext()));
  if (item == -1) return;
  // For this one type storing the value is not enough; the display itself has to be switched as
  // well.
  if (configType_ == kConfigFullScreen && item == 1) game_.SwitchToFullScreen();
  if (configType_ == kConfigFullScreen && item == 0) game_.SwitchToWindow();
  game_.SetConfig(configType_, item);
  Refresh();
}

CheckOption::CheckOption(const ConfigContext& context, const Setup& setup)
    : ConfigControl(context, setup.pageKey),
      button_(context.settings, context.background, setup.name, std::nullopt, setup.base),
      configType_(setup.configType),
      lockBit_(setup.lockBit) {}

bool CheckOption::IsOn() const { return game_.GetConfig(configType_) != 0; }

void CheckOption::Refresh() {
  button_.LoadPictures();
  button_.SetEnable(!IsLocked(lockBit_));
  button_.SetState(IsOn());
}

void CheckOption::Calc() {
  const int state = context_.handleCode(button_.Calc(game_.GetInputContext()));
  if (state == -1) return;
  // The button reports the state it had before the click, so 0 is stored as 1 and 1 as 0.
  game_.SetConfig(configType_, 1 - state);
  Refresh();
}

WindowSample::WindowSample(const ConfigContext& context)
    : ConfigControl(context, "windowPrintPage"),
      offset_(context.settings.GetPoint("windowPrintDelta*")) {}

void WindowSample::Calc() {
  const CMouseState& mouse = game_.GetMouseState();
  // The sample is drawn offset_ away from the window's usual place, so the mouse position is
  // shifted back before the test.
  if (!mouse.IsClicked(kLeftButton) || !game_.IsInMessageWindow(mouse.GetPosition() - offset_)) {
    return;
  }
  const int count = game_.GetWindowDesignCount();
  // With 3 designs, number 2 wraps to 0, and a stored 7 is first clamped to 2. The count must be
  // at least 1.
  game_.SetConfigWindowNumber((std::clamp(game_.GetConfigWindowNumber(), 0, count - 1) + 1) %
                              count);
  DebugLine("windowchanged[config]");
  RequestFullRedraw();
}

void WindowSample::Print() {
  // Drawn on full redraws only, which is why Calc requests one after a change.
  if (IsFullRedraw()) game_.PrintMessageWindowAlways(/*withName=*/true, offset_);
}

}  // namespace hextale
