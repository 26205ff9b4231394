#pragma once

#include "platform/desktop/main_thread.h"
#include "platform/desktop/system_clock.h"
#include "platform/platform.h"

namespace hextale {

/// A real machine, by way of SDL. The thread that makes it is the main thread.
class DesktopPlatform : public Platform {
 public:
  explicit DesktopPlatform(std::string gameFolder);
  ~DesktopPlatform() override;

  Clock& GetClock() override { return clock_; }
  Desktop GetDesktop() override;
  std::unique_ptr<Window> OpenWindow(const WindowSetup& setup) override;
  std::unique_ptr<AudioOut> OpenAudio(AudioMixer& mixer) override;
  bool ClaimInstanceName(std::string_view name) override;
  bool Ask(std::string_view text, std::string_view title, BoxButtons buttons) override;
  void WriteDebugLine(std::string_view line) override;
  void WriteErrorLine(std::string_view line) override;

 private:
  SystemClock clock_;
  MainThread mainThread_;
  int instanceLock_ = -1;
};

}  // namespace hextale
