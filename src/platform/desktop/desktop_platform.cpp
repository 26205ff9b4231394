#include "platform/desktop/desktop_platform.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/text.h"
#include "platform/desktop/close_signals.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/sdl_audio_out.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/x11_errors.h"

namespace hextale {
namespace {

/// Without a display, SDL falls back on drivers whose windows nobody sees.
bool HasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && SDL_strcmp(driver, "dummy") != 0 && SDL_strcmp(driver, "offscreen") != 0;
}

std::string GetLockPath(std::string_view instanceName) {
  const char* folder = SDL_getenv("XDG_RUNTIME_DIR");
  std::string path = fmt::format("{}/hextale-{}-", folder ? folder : "/tmp", getuid());
  for (const uint8_t byte : instanceName) path += fmt::format("{:02x}", byte);
  return path + ".lock";
}

}  // namespace

DesktopPlatform::DesktopPlatform(std::string gameFolder) : Platform(std::move(gameFolder)) {
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Ours reach a game thread that is busy, which SDL's reach only when its events are read.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  CatchCloseSignals();
  TolerateLateWakeups();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_getenv("HEXTALE_DEBUG")) {
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG);
  }
  SDL_Init(SDL_INIT_VIDEO);  // A failure shows when the window is opened.
}

DesktopPlatform::~DesktopPlatform() {
  SDL_Quit();
  StopToleratingLateWakeups();
  StopCatchingCloseSignals();
  if (instanceLock_ >= 0) close(instanceLock_);
}

Desktop DesktopPlatform::GetDesktop() {
  // A desktop that cannot be asked is no reason to complain about its size.
  Desktop desktop{{INT32_MAX, INT32_MAX}, 32, SDL_HasMMX() || SDL_HasNEON()};
  if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    desktop.size = {mode.w, mode.h};
    desktop.bitsPerPixel = SDL_BYTESPERPIXEL(mode.format) * 8;
  }
  return desktop;
}

std::unique_ptr<Window> DesktopPlatform::OpenWindow(const WindowSetup& setup) {
  if (!HasDisplay() && !SDL_getenv("SDL_VIDEODRIVER")) return nullptr;
  // SDL reads the class name only when its video starts.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", Utf8(setup.className).c_str(), /*overwrite=*/0);
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  return SdlWindow::Open(mainThread_, setup);
}

std::unique_ptr<AudioOut> DesktopPlatform::OpenAudio(AudioMixer& mixer) {
  return OpenSdlAudioOut(clock_, mixer);
}

// The system drops the lock however the program ends. Where there can be no lock, the game runs.
bool DesktopPlatform::ClaimInstanceName(std::string_view name) {
  instanceLock_ = open(GetLockPath(name).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  return instanceLock_ < 0 || flock(instanceLock_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool DesktopPlatform::Ask(std::string_view text, std::string_view title, BoxButtons buttons) {
  std::fprintf(stderr, "%s: %s\n", Utf8(title).c_str(), Utf8(text).c_str());
  bool answer = true;
  mainThread_.Run([&] {
    if (HasDisplay()) answer = RunMessageBox(text, title, buttons);
  });
  return answer;
}

void DesktopPlatform::WriteErrorLine(std::string_view line) {
  std::fprintf(stderr, "%s\n", Utf8(line).c_str());
}

void DesktopPlatform::WriteDebugLine(std::string_view line) {
  if (SDL_LogGetPriority(SDL_LOG_CATEGORY_APPLICATION) > SDL_LOG_PRIORITY_DEBUG) return;
  SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", Utf8(line).c_str());
}

}  // namespace hextale
