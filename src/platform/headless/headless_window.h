#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/clock.h"
#include "platform/tracking_window.h"

namespace hextale {

/// A window in memory: events are injected, and the presented picture can be looked at.
class HeadlessWindow : public TrackingWindow {
 public:
  HeadlessWindow(Clock& clock, const WindowSetup& setup);

  /// Any thread.
  void Inject(const WindowEvent& event);
  /// How often HasPendingEvent was asked, which shows that a game thread is busy.
  int GetPendingChecks() const { return pendingChecks_; }
  const WindowSetup& GetSetup() const { return setup_; }
  const std::vector<Pixel>& GetPresented() const { return presented_; }
  int GetVSyncWaits() const { return vsyncWaits_; }

  std::optional<WindowEvent> PollEvent() override;
  void WaitForEvent(int timeoutMs) override;
  void WaitForWake() override { wake_->Wait(); }
  void Wake() override { wake_->Set(); }
  void PostClose() override { Inject({WindowEvent::kClose}); }
  bool HasPendingEvent(WindowEvent::Type type, int code) const override;
  Surface GetBackBuffer() override;
  void Present(std::span<const Rect> rects, bool waitVSync) override;
  bool SetFullScreen(bool fullScreen) override;
  std::optional<Point> GetPlace() override { return std::nullopt; }
  bool HasFocus() const override { return true; }

 private:
  Clock& clock_;
  WindowSetup setup_;
  std::unique_ptr<Event> wake_;
  mutable std::mutex eventsMutex_;  ///< Events may come from a thread outside the clock's.
  std::deque<WindowEvent> events_;
  mutable std::atomic<int> pendingChecks_ = 0;
  std::vector<Pixel> backBuffer_;
  std::vector<Pixel> presented_;
  int vsyncWaits_ = 0;
};

}  // namespace hextale
