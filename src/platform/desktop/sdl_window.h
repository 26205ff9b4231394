#pragma once

#include <SDL.h>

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
  void WaitForEvent(int timeoutMs) override { SDL_WaitEventTimeout(nullptr, timeoutMs); }
  void WaitForWake() override;
  void Wake() override;
  void PostClose() override;
  Surface GetBackBuffer() override { return surface_; }
  void Present(std::span<const Rect> rects, bool waitVSync) override;
  bool SetFullScreen(bool fullScreen) override;
  bool HasFocus() const override { return hasFocus_; }

 private:
  void CreateBackBuffer(Size size);
  std::optional<WindowEvent> Translate(const SDL_Event& event);
  std::optional<WindowEvent> Translate(const SDL_WindowEvent& event);

  MainThread& mainThread_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Bytes backBuffer_;
  Surface surface_;
  int bytesPerPixel_ = 0;
  bool waitsForVSync_ = false;
  bool hasFocus_ = true;
};

}  // namespace hextale
