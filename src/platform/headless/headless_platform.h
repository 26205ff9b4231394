#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/virtual_clock.h"
#include "platform/platform.h"

namespace hextale {

/// A machine for tests and replays: no display, virtual time, and boxes that answer themselves.
/// Its windows are HeadlessWindows.
class HeadlessPlatform : public Platform {
 public:
  using Platform::Platform;

  Clock& GetClock() override { return clock_; }
  Desktop GetDesktop() override { return desktop; }
  std::unique_ptr<Window> OpenWindow(const WindowSetup& setup) override;
  std::unique_ptr<AudioOut> OpenAudio(AudioMixer& mixer) override;
  bool ClaimInstanceName(std::string_view) override { return !hasOtherInstance; }
  bool Ask(std::string_view text, std::string_view title, BoxButtons buttons) override;
  void WriteDebugLine(std::string_view line) override;
  void WriteErrorLine(std::string_view line) override;
  void NoteFileLookup(std::string_view name) override;

  Desktop desktop{{1920, 1080}, 32, true};
  bool hasAudioDevice = true;
  /// Emplace this to have the sound that plays from then on recorded in it, in kMixFormat.
  std::optional<std::vector<int16_t>> recordedSound;
  bool hasOtherInstance = false;
  bool answersYes = true;
  std::vector<std::string> boxes;  ///< Each as "TITLE: TEXT", in UTF-8.
  std::function<void(const std::string& box)> onBox;
  std::function<void(const std::string& utf8)> onDebugLine;
  std::vector<std::string> errorLines;  ///< In UTF-8.
  std::function<void(const std::string& utf8)> onErrorLine;
  /// Called with each name that the game looks for, in UTF-8, one call at a time.
  std::function<void(const std::string& utf8)> onFileLookup;

 private:
  VirtualClock clock_;
  std::mutex lookupMutex_;
};

}  // namespace hextale
