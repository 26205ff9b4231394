#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/geometry.h"

namespace hextale {

class AudioMixer;
class AudioOut;
class Clock;
class Window;
struct WindowSetup;

struct Desktop {
  Size size;
  int bitsPerPixel = 0;
  bool hasMmx = false;  ///< Or vector instructions that are as good.
};

enum class BoxButtons { kOk, kYesNo };

/// What the program needs of a machine. All texts that it takes are game text. One platform exists
/// at a time; making it also restarts the random generator.
class Platform {
 public:
  explicit Platform(std::string gameFolder);
  virtual ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  /// The folder in which OpenFile looks.
  const std::string& GetGameFolder() const { return gameFolder_; }

  virtual Clock& GetClock() = 0;
  virtual Desktop GetDesktop() = 0;

  /// Null when there can be no window.
  virtual std::unique_ptr<Window> OpenWindow(const WindowSetup& setup) = 0;

  /// Starts playing the mixer, which has to outlive the result. Null without a sound device.
  virtual std::unique_ptr<AudioOut> OpenAudio(AudioMixer& mixer) = 0;

  /// Holds the name while the platform lives; false when another running program holds it.
  virtual bool ClaimInstanceName(std::string_view name) = 0;

  /// Shows a message and waits for the answer: true for OK and Yes.
  virtual bool Ask(std::string_view text, std::string_view title, BoxButtons buttons) = 0;

  virtual void WriteDebugLine(std::string_view line) = 0;
  /// For whoever started the program, whether or not debug lines are asked for.
  virtual void WriteErrorLine(std::string_view line) = 0;

  /// Told of every name that the game looks for in its folder, found or not, from any thread.
  virtual void NoteFileLookup(std::string_view /*name*/) {}

 private:
  std::string gameFolder_;
};

Platform& GetPlatform();
Clock& GetClock();

/// Shows a message with an OK button and waits for it.
void ShowBox(std::string_view text, std::string_view title);

/// A line for developers; silent unless asked for.
void DebugLine(std::string_view line);

/// Why the game cannot go on, on standard error whether or not debug lines are asked for.
void ErrorLine(std::string_view line);

}  // namespace hextale
