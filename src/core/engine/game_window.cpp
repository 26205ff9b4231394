/*
 * Turns window events into input state and commands, and governs full screen and closing. Mouse
 * presses and wheel turns wait in windowState_ until PollMouse hands them over, once, to input_.
 * Keys go to input_ directly, and some of them also act at once as commands. A closing key merely
 * posts a request, while the work is done in OnClose, which both WindowProc and OnLongRun reach.
 */
#include <utility>

#include "base/arithmetic.h"
#include "core/engine/common_game.h"
#include "core/engine/mode_base.h"
#include "core/engine/nested_level_host.h"
#include "core/engine/story_screens.h"
#include "core/engine/window_state.h"
#include "core/save/system_file.h"
#include "media/graphics/screen.h"
#include "media/movie/movie_player.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace hextale {
namespace {

/// The key that another one stands in for.
int MainKeyOf(int key) {
  switch (key) {
    case kKeyInsert:
      return kKeyPageUp;
    case kKeyDelete:
      return kKeyPageDown;
    case kKeyPad4:
      return kKeyLeft;
    case kKeyPad6:
      return kKeyRight;
    case kKeyPad8:
      return kKeyUp;
    case kKeyPad2:
      return kKeyDown;
    default:
      return key;
  }
}

}  // namespace

void CCommonGame::WindowProc(const WindowEvent& event) {
  const auto button = static_cast<MouseButton>(event.code);
  switch (event.type) {
    case WindowEvent::kClose:
      OnClose(event.code == kCloseBySystem);
      break;
    case WindowEvent::kMoved:
      // The position in full screen is not stored, so the window's own place is kept for the way
      // back.
      if (!GetConfig(kConfigFullScreen)) systemFile_.GetData().windowPosition = event.position;
      RequestFullRedraw();
      break;
    case WindowEvent::kMaximized:
      SwitchToFullScreen();
      break;
    case WindowEvent::kExposed:
      windowState_->needsRepaint = true;
      break;
    case WindowEvent::kKeyDown:
      OnKeyDown(event);
      break;
    case WindowEvent::kKeyUp:
      if (event.code == kKeyShift || event.code == kKeyCtrl) input_.keys.SetKey(event.code, false);
      // Ctrl skips only while it is held, unlike Shift, which switches skipping on and off.
      if (event.code == kKeyCtrl) SetSkipMode(false);
      break;
    case WindowEvent::kMouseMove:
      input_.mouse.SetPosition(event.position);
      break;
    case WindowEvent::kButtonDown:
      // The code is used as an index below, so other values must stop here.
      if (!CMouseState::IsButton(button)) break;
      input_.mouse.SetButton(button, true);
      // Remembered apart from the button state, which a quick release would clear before the next
      // frame has seen it.
      windowState_->pendingPresses[button] = true;
      break;
    case WindowEvent::kButtonUp:
      input_.mouse.SetButton(button, false);
      break;
    case WindowEvent::kWheel:
      // Only the direction is kept: turns of 1 and 3 both count as 1. The wheel is ignored for a
      // while after a display switch.
      if (windowState_->wheelBlockFrames == 0) windowState_->pendingWheel = event.code < 0 ? -1 : 1;
      break;
  }
}

void CCommonGame::OnKeyDown(const WindowEvent& event) {
  // With Alt held, only Enter has an effect, and the key state is left untouched.
  if (event.alt) {
    if (event.code == kKeyEnter && !event.repeat) ToggleFullScreen();
    return;
  }
  const int key = MainKeyOf(event.code);
  // Both codes are set, so a check finds the key under its own code as well as under the main one.
  // Insert, for instance, also counts as Page Up.
  input_.keys.SetKey(event.code, true);
  input_.keys.SetKey(key, true);
  switch (key) {
    case kKeyLeft:
      OnArrowKey(Arrow::kLeft);
      break;
    case kKeyRight:
      OnArrowKey(Arrow::kRight);
      break;
    case kKeyUp:
      OnArrowKey(Arrow::kUp);
      // The up and down keys also act as a turn of the wheel.
      windowState_->pendingWheel = 1;
      break;
    case kKeyDown:
      OnArrowKey(Arrow::kDown);
      windowState_->pendingWheel = -1;
      break;
    default:
      // Held arrow keys act again with each repeat, but a command must run once, or Shift would
      // switch skipping back and forth.
      if (!event.repeat) OnCommandKey(key);
  }
}

void CCommonGame::OnCommandKey(int key) {
  switch (key) {
    case kKeyShift:
      SetSkipMode(!IsSkipMode());
      break;
    case kKeyCtrl:
      SetSkipMode(true);
      break;
    case kKeyEscape:
    case kKeyF9:
      if (ClosesByKey(key)) PostClose();
      break;
    case kKeyF12:
      ToggleFullScreen();
      break;
    case kKeyPadMinus:
      ToggleBossComing();
      break;
    case kKeyF4:
      if (settings_.GetFlag("F4OK", true)) StartSkipRun(/*stopsAtUnread=*/true);
      break;
    case kKeyF5:
      if (settings_.GetFlag("F5Ok", true)) StartSkipRun(/*stopsAtUnread=*/false);
      break;
  }
}

void CCommonGame::PollMouse() {
  input_.mouse.SetPosition(window_.GetMousePosition());
  for (const MouseButton button : {kLeftButton, kRightButton, kMiddleButton}) {
    // A press that came and went since the last poll is put back here, so that the click is not
    // lost.
    if (std::exchange(windowState_->pendingPresses[button], false)) {
      input_.mouse.SetButton(button, true);
    }
  }
  // Taking the value clears it, so one turn serves one frame.
  input_.mouse.SetWheel(std::exchange(windowState_->pendingWheel, 0));
}

bool CCommonGame::IsKeyTriggered(int code) const {
  constexpr int kFirstNavigationCode = 26;
  constexpr Key kNavigation[] = {kKeyPageDown, kKeyPageUp, kKeyLeft, kKeyRight, kKeyUp, kKeyDown};
  // Codes from 26 stand for navigation keys: 28 gives index 2, the left arrow. The code is tried
  // as a plain key as well.
  const int index = code - kFirstNavigationCode;
  return input_.keys.CheckKey(code, true) ||
         (InRange(index, std::size(kNavigation)) && input_.keys.CheckKey(kNavigation[index], true));
}

void CCommonGame::ToggleFullScreen() { SwitchDisplay(!GetConfig(kConfigFullScreen)); }

void CCommonGame::SwitchDisplay(bool fullScreen) {
  // Without a change there is nothing to do, and the movie is not interrupted.
  if (fullScreen == (GetConfig(kConfigFullScreen) != 0)) return;
  GetMoviePlayer().Suspend();
  // Set before the window changes, so a move event during the switch is judged by the new setting.
  SetConfig(kConfigFullScreen, fullScreen);
  if (!window_.SetFullScreen(fullScreen) && fullScreen) ShowBox("DISP_CHANGE_FAILED", "er");
  GetMoviePlayer().Resume();
  if (auto* config = GetModeAs<ConfigScreen>(GetCurrentMode())) config->RefreshScreenButtons();
  RequestFullRedraw();
  windowState_->wheelBlockFrames = 2;
}

bool CCommonGame::ClosesByKey(int key) const {
  // Neither key closes the game while the name is being entered.
  if (GetModeOfLevel(0) == kModeNameInput) return false;
  // The defaults differ: Escape closes only if its flag is set to false, while F9 closes unless
  // its flag is set.
  if (key == kKeyEscape) return !settings_.GetFlag("escKeyExitOffFlag", true);
  return key == kKeyF9 && !settings_.GetFlag("f9KeyExitOffFlag");
}

void CCommonGame::PostClose() { window_.PostClose(); }

bool CCommonGame::OnClose(bool bySystem) {
  // The system kills the process soon after it asks, and with it whatever is not yet saved.
  if (!bySystem && GetNestingLevel() > 0 && settings_.GetFlag("modalCannotCloseFlag", true)) {
    return false;
  }
  // These give the sound of the click that closes, and then the music's fade, time to be heard.
  GetClock().Sleep(100);
  StopBgm();
  GetClock().Sleep(200);
  PrepareQuit();
  return true;
}

// The frame would see the request only once the script yields, which it may never do. So the
// request is answered here, as between frames, and the frame is abandoned.
void CCommonGame::OnLongRun() {
  const auto pressed = [this](int key) {
    return window_.HasPendingEvent(WindowEvent::kKeyDown, key) && ClosesByKey(key);
  };
  const bool bySystem = window_.HasPendingEvent(WindowEvent::kClose, kCloseBySystem);
  const bool asked =
      window_.HasPendingEvent(WindowEvent::kClose) || pressed(kKeyF9) || pressed(kKeyEscape);
  // Without a level host nothing is done here. OnClose may also refuse, and then the levels go on
  // running.
  if (asked && levelHost_ && OnClose(bySystem)) levelHost_->LeaveAllLevels();
}

void CCommonGame::PrepareQuit() {
  // The state is stored before the flag tells the rest of the game to quit.
  StorePlayerState();
  quitting_ = true;
}

}  // namespace hextale
