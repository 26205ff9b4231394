#include "platform/desktop/sdl_window.h"

#include <string_view>
#include <utility>

#include "base/text.h"
#include "platform/desktop/close_signals.h"
#include "platform/desktop/main_thread.h"
#include "platform/desktop/sdl_keys.h"

namespace hextale {
namespace {

/// The first is for a desktop whose own format is not among them.
constexpr std::pair<Uint32, PixelFormat> kFormats[] = {
    {SDL_PIXELFORMAT_XRGB8888, PixelFormat::k32},
    {SDL_PIXELFORMAT_XBGR8888, PixelFormat::k32Swapped},
    {SDL_PIXELFORMAT_BGR24, PixelFormat::k24},
    {SDL_PIXELFORMAT_RGB24, PixelFormat::k24Swapped},
    {SDL_PIXELFORMAT_RGB565, PixelFormat::k565},
    {SDL_PIXELFORMAT_XRGB1555, PixelFormat::k555},
};

std::optional<WindowEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  const int key = ToVirtualKey(event.keysym);
  if (key == 0) return std::nullopt;
  return WindowEvent{.type = event.state ? WindowEvent::kKeyDown : WindowEvent::kKeyUp,
                     .code = key,
                     .alt = (event.keysym.mod & KMOD_ALT) != 0,
                     .repeat = event.repeat != 0};
}

std::optional<WindowEvent> TranslateButton(const SDL_MouseButtonEvent& event) {
  int index = 0;
  for (const int button : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE}) {
    if (button == event.button) {
      return WindowEvent{event.state ? WindowEvent::kButtonDown : WindowEvent::kButtonUp, index};
    }
    ++index;
  }
  return std::nullopt;
}

/// How long a frame may run before the main thread answers the desktop meanwhile: well within what
/// a window manager allows before it calls a window hung.
constexpr int kBusyServeIntervalMs = 50;

bool CanWaitForEvents(const char* driver) {
  const std::string_view name = driver ? driver : "";
  return name == "x11" || name == "wayland";
}

}  // namespace

std::unique_ptr<Window> SdlWindow::Open(MainThread& mainThread, const WindowSetup& setup) {
  auto window = std::make_unique<SdlWindow>(mainThread, setup);
  if (window->texture_) return window;
  SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", SDL_GetError());
  return nullptr;
}

SdlWindow::SdlWindow(MainThread& mainThread, const WindowSetup& setup) : mainThread_(mainThread) {
  // It is resizable for the sake of the maximise button, which stands for full screen.
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(Utf8(setup.title).c_str(), setup.position.x, setup.position.y,
                             setup.clientSize.w, setup.clientSize.h, flags);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) return;
  SDL_RenderSetLogicalSize(renderer_, setup.screenSize.w, setup.screenSize.h);
  CreateBackBuffer(setup.screenSize);
  SDL_ShowWindow(window_);
  if (setup.fullScreen) SdlWindow::SetFullScreen(true);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StopTextInput();  // Keeps input methods away from the shortcut keys.
  driverWaits_ = CanWaitForEvents(SDL_GetCurrentVideoDriver());
  SDL_RendererInfo info;
  keepsWindowPixels_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_AddEventWatch(&SdlWindow::NoteQueued, this);
}

SdlWindow::~SdlWindow() {
  SDL_DelEventWatch(&SdlWindow::NoteQueued, this);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::CreateBackBuffer(Size size) {
  auto chosen = kFormats[0];
  for (const auto& format : kFormats) {
    if (format.first == SDL_GetWindowPixelFormat(window_)) chosen = format;
  }
  texture_ = SDL_CreateTexture(renderer_, chosen.first, SDL_TEXTUREACCESS_STATIC, size.w, size.h);
  bytesPerPixel_ = SDL_BYTESPERPIXEL(chosen.first);
  backBuffer_.resize(size.w * size.h * bytesPerPixel_);
  surface_ = {backBuffer_.data(), size.w * bytesPerPixel_, chosen.second};
}

std::optional<WindowEvent> SdlWindow::PollEvent() {
  if (TakeCloseSignal()) return Track({WindowEvent::kClose, kCloseBySystem});
  // The window manager may tell the size of the frame only after the move that it belongs to, as
  // when the window leaves full screen on a busy desktop, and that shifts the frame's corner with
  // no move of the window. Comparing before each event lets a close that comes just after find the
  // place known.
  if (const auto place = GetWindowedPlace(); place && place != reportedPlace_) {
    return ReportPlace(*place);
  }
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (const auto translated = Translate(event)) return Track(*translated);
  }
  ForgetQueued();
  return std::nullopt;
}

bool SdlWindow::HasPendingEvent(WindowEvent::Type type, int code) const {
  if (type == WindowEvent::kClose) {
    return HasCloseSignal() || (code != kCloseBySystem && closeQueued_);
  }
  return type == WindowEvent::kKeyDown && InRange(code, kKeyCount) && keyDownQueued_[code];
}

// SDL calls this on the thread that queues the event, which is the main thread for all events that
// are noted here.
int SdlWindow::NoteQueued(void* self, SDL_Event* event) {
  static_cast<SdlWindow*>(self)->NoteQueued(*event);
  return 0;
}

// Only what the game would act on at once counts; it ignores repeats and keys with Alt. A key
// that goes to another window, such as a box's, is that window's to answer.
void SdlWindow::NoteQueued(const SDL_Event& event) {
  const uint32_t id = SDL_GetWindowID(window_);
  const bool ours = event.type == SDL_WINDOWEVENT && event.window.windowID == id;
  if (event.type == SDL_QUIT || (ours && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
    closeQueued_ = true;
  }
  if (ours && event.window.event == SDL_WINDOWEVENT_EXPOSED) exposedWhileBusy_ = true;
  const bool forUs = event.key.windowID == id || event.key.windowID == 0;
  if (event.type == SDL_KEYDOWN && forUs && !event.key.repeat &&
      !(event.key.keysym.mod & KMOD_ALT)) {
    if (const int key = ToVirtualKey(event.key.keysym); InRange(key, kKeyCount)) {
      keyDownQueued_[key] = true;
    }
  }
}

void SdlWindow::ForgetQueued() {
  closeQueued_ = false;
  for (auto& queued : keyDownQueued_) queued = false;
  exposedWhileBusy_ = false;
}

// The renderer has already mapped the mouse positions to the picture.
std::optional<WindowEvent> SdlWindow::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return WindowEvent{WindowEvent::kClose};
    case SDL_WINDOWEVENT:
      return Translate(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKey(event.key);
    case SDL_MOUSEMOTION:
      return WindowEvent{WindowEvent::kMouseMove, 0, {event.motion.x, event.motion.y}};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return TranslateButton(event.button);
    case SDL_MOUSEWHEEL:
      if (event.wheel.y == 0) return std::nullopt;
      return WindowEvent{WindowEvent::kWheel, event.wheel.y};
    default:
      return std::nullopt;
  }
}

std::optional<WindowEvent> SdlWindow::Translate(const SDL_WindowEvent& event) {
  if (event.windowID != SDL_GetWindowID(window_)) return std::nullopt;
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      return WindowEvent{WindowEvent::kClose};
    case SDL_WINDOWEVENT_MOVED:
      if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) return std::nullopt;
      return ReportPlace(ReadPlace());
    case SDL_WINDOWEVENT_MAXIMIZED:
      SDL_RestoreWindow(window_);
      return WindowEvent{WindowEvent::kMaximized};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return WindowEvent{WindowEvent::kExposed};
    case SDL_WINDOWEVENT_LEAVE:
      return WindowEvent{WindowEvent::kMouseMove, 0, {-1, -1}};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      hasFocus_ = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// A window is placed by the corner of its frame, but reports the corner of its inside.
Point SdlWindow::ReadPlace() const {
  Point inside, frame;
  SDL_GetWindowPosition(window_, &inside.x, &inside.y);
  SDL_GetWindowBordersSize(window_, &frame.y, &frame.x, nullptr, nullptr);
  return inside - frame;
}

std::optional<Point> SdlWindow::GetWindowedPlace() const {
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) {
    return std::nullopt;
  }
  return ReadPlace();
}

WindowEvent SdlWindow::ReportPlace(Point place) {
  reportedPlace_ = place;
  return {WindowEvent::kMoved, 0, place};
}

std::optional<Point> SdlWindow::GetPlace() {
  SDL_PumpEvents();
  return GetWindowedPlace();
}

void SdlWindow::WaitForEvent(int timeoutMs) {
  if (driverWaits_) {
    SDL_WaitEventTimeout(nullptr, timeoutMs);
    return;
  }
  // Such a driver has no input, and nothing else posts events while the game thread is parked.
  SDL_Delay(timeoutMs);
  SDL_PumpEvents();
}

void SdlWindow::WaitForWake() {
  mainThread_.ServeUntilWoken(kBusyServeIntervalMs, [this] { ServeWhileBusy(); });
}

// Reading the desktop's events answers its pings and takes close requests in. The picture of the
// last present is shown again where the window was uncovered.
void SdlWindow::ServeWhileBusy() {
  SDL_PumpEvents();
  if (!std::exchange(exposedWhileBusy_, false)) return;
  lastOutput_ = {};  // Has the whole picture drawn.
  DrawPicture({});
  SDL_RenderPresent(renderer_);
}

void SdlWindow::Wake() { mainThread_.Wake(); }

void SdlWindow::PostClose() {
  mainThread_.Run([] {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
  });
}

void SdlWindow::Present(std::span<const Rect> rects, bool waitVSync) {
  mainThread_.Run([&] {
    for (const Rect& rect : rects) {
      const SDL_Rect area{rect.x, rect.y, rect.w, rect.h};
      const uint8_t* first = surface_.bits + rect.y * surface_.pitch + rect.x * bytesPerPixel_;
      SDL_UpdateTexture(texture_, &area, first, surface_.pitch);
    }
    if (std::exchange(waitsForVSync_, waitVSync) != waitVSync) {
      SDL_RenderSetVSync(renderer_, waitVSync);
    }
    DrawPicture(rects);
    SDL_RenderPresent(renderer_);
  });
}

void SdlWindow::DrawPicture(std::span<const Rect> rects) {
  Size output;
  Size picture;
  SDL_GetRendererOutputSize(renderer_, &output.w, &output.h);
  SDL_RenderGetLogicalSize(renderer_, &picture.w, &picture.h);
  const bool unchangedSince = std::exchange(lastOutput_, output) == output;
  // Where the window keeps its pixels and shows the picture at its own size, only what changed
  // is copied. Any other renderer has to be given the whole picture.
  if (keepsWindowPixels_ && unchangedSince && output == picture) {
    for (const Rect& rect : rects) {
      const SDL_Rect area{rect.x, rect.y, rect.w, rect.h};
      SDL_RenderCopy(renderer_, texture_, &area, &area);
    }
    return;
  }
  // Only an output of another shape has bars beside the picture, and they need clearing.
  if (output.w * picture.h != output.h * picture.w) SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

bool SdlWindow::SetFullScreen(bool fullScreen) {
  bool done = false;
  mainThread_.Run([&] {
    done = SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
  });
  return done;
}

}  // namespace hextale
