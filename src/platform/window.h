#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/color.h"
#include "base/geometry.h"

namespace hextale {

/// Something the player or the desktop did. Positions are in screen pixels, at any window size.
struct WindowEvent {
  enum Type {
    kClose,
    kMoved,  ///< `position` is the window's corner on the desktop, as WindowSetup takes it.
    kMaximized,
    kExposed,
    kKeyDown,
    kKeyUp,
    kMouseMove,
    kButtonDown,
    kButtonUp,
    kWheel,
  };

  Type type;
  /// The virtual key, the mouse button (0 left, 1 right, 2 middle), the wheel delta, or for kClose
  /// kCloseBySystem or else 0.
  int code = 0;
  Point position;
  bool alt = false;
  bool repeat = false;  ///< The key was down already.
};

/// A close by which the system asks the program to end, at logout, at shutdown or from a terminal.
/// The process is killed soon after, so no screen may refuse it as it may the player's.
constexpr int kCloseBySystem = 1;

struct WindowSetup {
  std::string className;
  std::string title;
  Size screenSize;  ///< Of the picture that is presented.
  Size clientSize;
  Point position;
  bool fullScreen = false;
};

/// A layout of the pixels that a window takes.
enum class PixelFormat { k565, k555, k24, k24Swapped, k32, k32Swapped };

/// Screen-sized pixels in a window's own format.
struct Surface {
  uint8_t* bits = nullptr;
  int pitch = 0;
  PixelFormat format = PixelFormat::k32;
};

/// The program's one window. It belongs to the main thread, but unless an operation says
/// otherwise a game thread may call it too: the main thread does the work while it waits.
class Window {
 public:
  virtual ~Window() = default;

  /// Main thread only: the next event, if there is one.
  virtual std::optional<WindowEvent> PollEvent() = 0;
  /// Main thread only: blocks until there is an event to poll or the time is up.
  virtual void WaitForEvent(int timeoutMs) = 0;
  /// Main thread only: blocks until Wake is called, leaving the events queued.
  virtual void WaitForWake() = 0;
  virtual void Wake() = 0;
  /// Queues a close request.
  virtual void PostClose() = 0;
  /// Any thread, and cheap enough to ask often: whether a close request (with `code`
  /// kCloseBySystem, only the system's), or for kKeyDown a fresh press of the key `code` without
  /// Alt, is queued for this window and not yet polled. While a frame runs the main thread keeps
  /// taking the desktop's events in, so that a game thread that is busy for long can see them.
  virtual bool HasPendingEvent(WindowEvent::Type type, int code = 0) const = 0;

  /// What the next presents copy from. It keeps its contents.
  virtual Surface GetBackBuffer() = 0;
  /// Shows these parts of the back buffer, after at most one wait for the vertical blank.
  virtual void Present(std::span<const Rect> rects, bool waitVSync) = 0;
  virtual bool SetFullScreen(bool fullScreen) = 0;
  /// Main thread only: where the window stands now, as kMoved gives it, with the desktop's events
  /// so far taken in and left queued. None in full screen, or off any desktop.
  virtual std::optional<Point> GetPlace() = 0;

  // The state of the devices after the events polled so far.
  virtual Point GetMousePosition() const = 0;
  /// Whether the button is down now. A click between two frames is the mouse state's to keep.
  virtual bool IsButtonDown(int button) const = 0;
  /// Whether the key is down, or went down since the last frame, as a frame that samples the
  /// keyboard sees it: a tap between two frames counts as held for one frame. Every press reads as
  /// up in one frame and down in the next: presses that come faster than frames, or a release and
  /// a press between two frames that read the key down, are read one frame after another. The
  /// mouse buttons are keys 1, 2 and 4 here. A repeat is no new press.
  virtual bool IsKeyDown(int key) const = 0;
  virtual bool HasFocus() const = 0;
  /// Main thread only: a frame has seen the presses so far. Called after each frame.
  virtual void NextFrame() = 0;
};

}  // namespace hextale
