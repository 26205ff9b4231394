#pragma once

#include <SDL.h>

#include <array>
#include <atomic>
#include <memory>

#include "base/bytes.h"
#include "platform/tracking_window.h"

namespace hextale {

class MainThread;

/// A window of the desktop. At any size it shows the whole picture in its own shape.
class SdlWindow : public TrackingWindow {
 public:
  /// Null on failure.
  static std::unique_ptr<Window> Open(MainThread& mainThread, const WindowSetup& setup);

  SdlWindow(MainThread& mainThread, const WindowSetup& setup);
  ~SdlWindow() override;

  std::optional<WindowEvent> PollEvent() override;
  void WaitForEvent(int timeoutMs) override;
  void WaitForWake() override;
  void Wake() override;
  void PostClose() override;
  bool HasPendingEvent(WindowEvent::Type type, int code) const override;
  Surface GetBackBuffer() override { return surface_; }
  void Present(std::span<const Rect> rects, bool waitVSync) override;
  bool SetFullScreen(bool fullScreen) override;
  std::optional<Point> GetPlace() override;
  bool HasFocus() const override { return hasFocus_; }

 private:
  void CreateBackBuffer(Size size);
  std::optional<WindowEvent> Translate(const SDL_Event& event);
  std::optional<WindowEvent> Translate(const SDL_WindowEvent& event);
  /// Where the window's frame is, as WindowSetup takes it.
  Point ReadPlace() const;
  /// The same, unless the window fills the desktop.
  std::optional<Point> GetWindowedPlace() const;
  WindowEvent ReportPlace(Point place);
  void DrawPicture(std::span<const Rect> rects);
  static int NoteQueued(void* self, SDL_Event* event);
  void NoteQueued(const SDL_Event& event);
  void ForgetQueued();
  void ServeWhileBusy();

  MainThread& mainThread_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Bytes backBuffer_;
  Surface surface_;
  int bytesPerPixel_ = 0;
  bool waitsForVSync_ = false;
  bool hasFocus_ = true;
  /// Whether SDL can block on the video driver's events; for other drivers it checks every
  /// millisecond.
  bool driverWaits_ = false;
  /// Whether the renderer draws into the window's own pixels, which it keeps between presents.
  bool keepsWindowPixels_ = false;
  Size lastOutput_;  ///< The window's size in pixels at the last present.
  /// The place in the last kMoved handed out.
  std::optional<Point> reportedPlace_;

  // What has been queued since the last poll that found nothing more. Written on the main thread,
  // read by a game thread.
  std::atomic<bool> closeQueued_ = false;
  std::array<std::atomic<bool>, kKeyCount> keyDownQueued_{};
  /// Main thread only: the window was uncovered while a frame ran.
  bool exposedWhileBusy_ = false;
};

}  // namespace hextale
