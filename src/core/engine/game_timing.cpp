/*
 * Keeps track of how far the game runs behind its frame time, and limits how many frames may be
 * skipped. UpdateFrameLag takes the time a frame used and works out the lag, while TakeSkipFrames
 * grants skips through a counter that also learns of changes to the frame time. Both work on the
 * one FrameTiming object.
 */
#include <algorithm>

#include "base/arithmetic.h"
#include "core/engine/common_game.h"
#include "core/engine/frame_timing.h"
#include "core/save/system_file.h"
#include "media/layers/effect_layers_front.h"

namespace hextale {
namespace {

constexpr int kSkipFrameLimit = 1000;

}  // namespace

FrameTiming::FrameTiming(const CSettingsView& settings, bool frameSkipOff)
    : initialFrameTime(settings.GetInt("frameTime", 50)),
      maxSkipFrame(settings.GetInt("maxSkipFrame", 2, 1, kSkipFrameLimit)),
      maxSkipFrameBackScript(settings.GetInt("maxSkipFrameBackScript", maxSkipFrame)),
      frameTime(initialFrameTime),
      counter(frameSkipOff ? 1 : maxSkipFrame, settings.GetInt("skipAdjustFrame", 10)) {}

int CCommonGame::GetFrameTime() const { return timing_->frameTime; }

int CCommonGame::GetInitialFrameTime() const { return timing_->initialFrameTime; }

void CCommonGame::SetFrameTime(int ms) {
  timing_->frameTime = ms;
  timing_->counter.SetStep(ms);
}

void CCommonGame::ResetFrameTime() { SetFrameTime(GetInitialFrameTime()); }

int CCommonGame::GetElapsedTime() const { return timing_->elapsed; }

int CCommonGame::GetFrameLag() const { return timing_->frameLag; }

void CCommonGame::ResetFrameLag() { timing_->lag = timing_->frameLag = 0; }

bool CCommonGame::IsFrameSkipOff() const { return systemFile_.GetData().frameSkipOff != 0; }

void CCommonGame::UpdateFrameLag(int elapsedMs) {
  FrameTiming& timing = *timing_;
  timing.elapsed = std::max(elapsedMs, 0);
  // Counted before the effect layers are told, so a voice that ends in this frame is already
  // reported as over.
  CountVoiceWait(timing.elapsed);
  GetEffectLayers().SetVoicePlaying(IsVoicePlaying());
  // With a frame time of 50, a frame of 80 ms leaves a lag of 30, and one of 40 ms after it brings
  // that down to 20. Time to spare is not carried over.
  timing.lag = std::max<int64_t>(timing.lag + timing.elapsed - timing.frameTime, 0);
  if (IsFrameSkipOff()) return;
  // The reported lag is capped at maxSkipFrame frames: with 50 ms and 2, at 100. The product is
  // taken in 64 bits, so large settings do not overflow it.
  timing.frameLag = Saturate(std::min(timing.lag, int64_t{timing.frameTime} * timing.maxSkipFrame));
}

int CCommonGame::TakeSkipFrames(int request) {
  const bool inBackScript = IsBackScriptActive();
  if (inBackScript) request = std::min(request, timing_->maxSkipFrameBackScript);
  // A negative request resets the counter and grants nothing, while zero below asks for the most
  // allowed.
  if (request < 0) {
    timing_->counter.Reset();
    return -1;
  }
  const int most = inBackScript ? timing_->maxSkipFrameBackScript : timing_->maxSkipFrame;
  const int granted = LimitSkipFrames(request == 0 ? most : request);
  timing_->counter.ConsumeFrames(granted);
  return granted;
}

int CCommonGame::LimitSkipFrames(int request) const { return timing_->counter.LimitSkip(request); }

}  // namespace hextale
