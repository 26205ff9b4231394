#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/tracking_window.h"

namespace hextale {

/// A window in memory: events are injected, and the presented picture can be looked at.
class HeadlessWindow : public TrackingWindow {
 public:
  HeadlessWindow(Clock& clock, const WindowSetup& setup);

  void Inject(const WindowEvent& event) { events_.push_back(event); }
  const WindowSetup& GetSetup() const { return setup_; }
  const std::vector<Pixel>& GetPresented() const { return presented_; }
  int GetVSyncWaits() const { return vsyncWaits_; }

  std::optional<WindowEvent> PollEvent() override;
  void WaitForEvent(int timeoutMs) override;
  void WaitForWake() override { wake_->Wait(); }
  void Wake() override { wake_->Set(); }
  void PostClose() override { Inject({WindowEvent::kClose}); }
  Surface GetBackBuffer() override;
  void Present(std::span<const Rect> rects, bool waitVSync) override;
  bool SetFullScreen(bool fullScreen) override;
  bool HasFocus() const override { return true; }

 private:
  Clock& clock_;
  WindowSetup setup_;
  std::unique_ptr<Event> wake_;
  std::deque<WindowEvent> events_;
  std::vector<Pixel> backBuffer_;
  std::vector<Pixel> presented_;
  int vsyncWaits_ = 0;
};

}  // namespace hextale
