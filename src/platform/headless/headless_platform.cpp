/*
 * Stands in for the machine: windows and sound run on the virtual clock, while boxes and error
 * lines are converted to UTF-8, stored and passed to optional callbacks.
 */
#include "platform/headless/headless_platform.h"

#include "base/text.h"
#include "platform/headless/headless_audio_out.h"
#include "platform/headless/headless_window.h"

namespace hextale {

std::unique_ptr<Window> HeadlessPlatform::OpenWindow(const WindowSetup& setup) {
  return std::make_unique<HeadlessWindow>(clock_, setup);
}

std::unique_ptr<AudioOut> HeadlessPlatform::OpenAudio(AudioMixer& mixer) {
  if (!hasAudioDevice) return nullptr;
  // The recording goes in by reference, so it can be switched on or off while the output is open.
  return std::make_unique<HeadlessAudioOut>(clock_, mixer, recordedSound);
}

bool HeadlessPlatform::Ask(std::string_view text, std::string_view title, BoxButtons buttons) {
  boxes.push_back(Utf8(title) + ": " + Utf8(text));
  if (onBox) onBox(boxes.back());
  // A box with only an OK button gives true even when `answersYes` is false.
  return buttons == BoxButtons::kOk || answersYes;
}

void HeadlessPlatform::WriteDebugLine(std::string_view line) {
  if (onDebugLine) onDebugLine(Utf8(line));
}

void HeadlessPlatform::WriteErrorLine(std::string_view line) {
  errorLines.push_back(Utf8(line));
  if (onErrorLine) onErrorLine(errorLines.back());
}

void HeadlessPlatform::NoteFileLookup(std::string_view name) {
  // The lock is held during the callback, so the callback must not look up a file through this
  // platform itself.
  const std::lock_guard lock(lookupMutex_);
  if (onFileLookup) onFileLookup(Utf8(name));
}

}  // namespace hextale
