/*
 * Runs one step of the game's loop: timing and input first, then the current mode and its
 * sub-modes calculate and print, the result is presented, and a requested mode switch comes last.
 * The next-mode number links these phases: it is cleared before calculation, may be set while the
 * modes calculate or print, and is acted on only at the end of the frame.
 */
#include <utility>

#include "core/engine/boss_coming.h"
#include "core/engine/common_game.h"
#include "core/engine/frame_timing.h"
#include "core/engine/load_meter.h"
#include "core/engine/mode_base.h"
#include "core/engine/window_state.h"
#include "media/graphics/display.h"
#include "media/graphics/screen.h"
#include "media/layers/effect_layers_front.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace hextale {

void CCommonGame::RunFrame(int elapsedMs) {
  if (quitting_) return;
  BeginFrame(elapsedMs);
  // The mode that takes the step also draws, even if the step makes another one current.
  CModeBase* mode = GetMode(GetCurrentMode());
  CalcFrame(mode);
  PrintFrame(mode);
  PresentFrame();
  RestoreSnapshotIfRequested();
  RunScriptFrame();
  EndFrame();
}

void CCommonGame::BeginFrame(int elapsedMs) {
  timing_->counter.AddTime(elapsedMs);
  if (loadMeter_) loadMeter_->SetStartTime(GetClock().Now());
  OnFrameBegin(elapsedMs);
  ClearOverlayRequests();
  UpdateFrameLag(elapsedMs);
  PollMouse();
  layers_->SetMousePosition(input_.mouse.GetPosition());
  BeginUpdateFrame();
  // Reading the flag also clears it, so one repaint request adds the whole screen once.
  if (std::exchange(windowState_->needsRepaint, false)) AddUpdateRect(kScreenRect);
}

void CCommonGame::CalcFrame(CModeBase* mode) {
  // Cleared first, so that a request already acted on does not switch again. The mode's own answer
  // then replaces anything BeforeModeCalc has set.
  SetNextMode(kNoMode);
  BeforeModeCalc();
  if (mode) SetNextMode(mode->GeneralCalc());
  AfterModeCalc();
  BeforeSubModeCalc();
  CalcSubModes();
  AfterSubModeCalc();
  input_.mouse.Poll(window_);
  ClearKeyStates();
}

void CCommonGame::PrintFrame(CModeBase* mode) {
  ClearOverlays();
  layers_->BeginFrame();
  BeforeModePrint();
  PrintLowerLevels();
  if (mode) mode->GeneralPrint();
  AfterModePrint();
  BeforeSubModePrint();
  PrintSubModes();
  AfterSubModePrint();
  PrintOverlays();
  if (mode) mode->FinishFrame();
  if (IsBossComing()) bossComingScreen_->Print();
  if (loadMeter_) loadMeter_->Print();
}

void CCommonGame::PresentFrame() {
  BeforePresent();
  display_->UpdateBackBuffer();
  BeforeFlip();
  display_->PresentBackBuffer();
  AfterFlip();
}

void CCommonGame::EndFrame() {
  // Only a number above 0 asks for a switch. It is copied here, so the test after the switch
  // judges the request as it stood before the hooks ran.
  if (const int next = GetNextMode(); next > 0) {
    BeforeModeSwitch();
    SwitchMode();
    AfterModeSwitch();
    // Messages follow one another without a break, and keep their lag.
    if (next != kModePrintMessage) timing_->counter.Reset();
  }
  if (windowState_->wheelBlockFrames > 0) --windowState_->wheelBlockFrames;
  OnFrameEnd();
  if (loadMeter_) loadMeter_->SetEndTime(GetClock().Now());
  timing_->counter.ResetIfUnused();
}

}  // namespace hextale
