/*
 * Keeps a queue of injected events and two pictures of the same size. Drawing goes to the back
 * buffer, and Present copies the named parts to the picture that GetPresented shows. The mutex
 * covers the event queue alone.
 */
#include "platform/headless/headless_window.h"

#include <algorithm>

namespace hextale {

HeadlessWindow::HeadlessWindow(Clock& clock, const WindowSetup& setup)
    : clock_(clock),
      setup_(setup),
      wake_(clock.CreateEvent()),
      backBuffer_(setup.screenSize.w * setup.screenSize.h),
      presented_(backBuffer_) {}

void HeadlessWindow::Inject(const WindowEvent& event) {
  const std::lock_guard lock(eventsMutex_);
  events_.push_back(event);
}

std::optional<WindowEvent> HeadlessWindow::PollEvent() {
  std::unique_lock lock(eventsMutex_);
  if (events_.empty()) return std::nullopt;
  const WindowEvent event = events_.front();
  events_.pop_front();
  // Track runs without the lock, so it does not hold up a thread that injects.
  lock.unlock();
  return Track(event);
}

void HeadlessWindow::WaitForEvent(int timeoutMs) {
  std::unique_lock lock(eventsMutex_);
  if (!events_.empty()) return;
  // Sleeping with the lock held would block a thread that injects meanwhile. The sleep lasts its
  // full time even if an event arrives.
  lock.unlock();
  clock_.Sleep(timeoutMs);
}

bool HeadlessWindow::HasPendingEvent(WindowEvent::Type type, int code) const {
  ++pendingChecks_;
  const std::lock_guard lock(eventsMutex_);
  // Asking for kCloseBySystem finds only a close with that code, while another code finds any
  // close. A key press must match the code and be neither a repeat nor made with Alt. Other types
  // match whatever their code.
  return std::ranges::any_of(events_, [&](const WindowEvent& event) {
    if (event.type != type) return false;
    if (type == WindowEvent::kClose) return code != kCloseBySystem || event.code == code;
    return type != WindowEvent::kKeyDown || (event.code == code && !event.alt && !event.repeat);
  });
}

Surface HeadlessWindow::GetBackBuffer() {
  return {reinterpret_cast<uint8_t*>(backBuffer_.data()), setup_.screenSize.w * 4};
}

void HeadlessWindow::Present(std::span<const Rect> rects, bool waitVSync) {
  vsyncWaits_ += waitVSync;
  for (const Rect& rect : rects) {
    // Clipping keeps the copy inside both buffers: columns -10 to 20 become 0 to 20.
    const Rect area = Intersect(rect, Rect::At({}, setup_.screenSize));
    for (int y = area.y; y < area.Bottom(); ++y) {
      const int start = y * setup_.screenSize.w + area.x;
      std::copy_n(&backBuffer_[start], area.w, &presented_[start]);
    }
  }
}

bool HeadlessWindow::SetFullScreen(bool fullScreen) {
  setup_.fullScreen = fullScreen;
  return true;
}

}  // namespace hextale
