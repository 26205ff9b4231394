#include "platform/desktop/sdl_audio_out.h"

#include <SDL.h>
#include <alsa/error.h>

#include <array>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <utility>

#include "platform/audio_mixer.h"
#include "platform/platform.h"
#include "platform/reopening_audio_out.h"

namespace hextale {
namespace {

constexpr int kBufferFrames = 1024;  // 23 ms: a click is heard at once, and a busy machine copes.

void MixInto(void* mixer, Uint8* stream, int bytes) {
  static_cast<AudioMixer*>(mixer)->Mix(
      {reinterpret_cast<int16_t*>(stream), bytes / sizeof(int16_t)});
}

/// SDL's default device. Only one thread at a time opens or closes one: the output's.
class SdlAudioDevice : public AudioDevice {
 public:
  /// Null when it does not open.
  static std::unique_ptr<AudioDevice> Open(AudioMixer& mixer, std::function<void()> onLost) {
    // No change of format is allowed, so SDL converts to whatever the device takes.
    const SDL_AudioSpec wanted{.freq = kMixFormat.sampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = kMixFormat.channels,
                               .samples = kBufferFrames,
                               .callback = MixInto,
                               .userdata = &mixer};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (id == 0) return nullptr;
    return std::make_unique<SdlAudioDevice>(id, std::move(onLost));
  }

  SdlAudioDevice(SDL_AudioDeviceID id, std::function<void()> onLost)
      : id_(id), onLost_(std::move(onLost)) {
    SDL_AddEventWatch(NoteRemoval, this);
    SDL_PauseAudioDevice(id_, 0);
  }

  ~SdlAudioDevice() override {
    SDL_DelEventWatch(NoteRemoval, this);
    SDL_CloseAudioDevice(id_);
  }

  // SDL stops a device that it has lost, and goes on calling the mixer as if it played.
  bool IsLost() override { return lost_ || SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED; }

 private:
  /// SDL calls this on the thread that found the removal, before the main thread sees the event.
  static int NoteRemoval(void* self, SDL_Event* event) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    if (event->type == SDL_AUDIODEVICEREMOVED && !event->adevice.iscapture &&
        event->adevice.which == device.id_ && !device.lost_.exchange(true)) {
      device.onLost_();
    }
    return 1;
  }

  SDL_AudioDeviceID id_;
  std::function<void()> onLost_;
  std::atomic<bool> lost_ = false;
};

void LogAlsaMessage(const char* file, int line, const char* function, int error, const char* format,
                    ...) {
  std::array<char, 512> text;
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "ALSA %s:%d (%s): %s%s%s", file, line, function,
               text.data(), error ? ": " : "", error ? snd_strerror(error) : "");
}

/// While it lives, the messages that the Linux sound library would print on standard error go to
/// the debug lines: eight of them for a machine without a sound card, which say no more than the
/// failed opening does.
class AlsaMessagesToDebugLines {
 public:
  AlsaMessagesToDebugLines() { snd_lib_error_set_handler(LogAlsaMessage); }
  ~AlsaMessagesToDebugLines() { snd_lib_error_set_handler(nullptr); }
  AlsaMessagesToDebugLines(const AlsaMessagesToDebugLines&) = delete;
  AlsaMessagesToDebugLines& operator=(const AlsaMessagesToDebugLines&) = delete;
};

/// Keeps SDL's sound running for as long as the output lives.
class SdlAudioOut : public AudioOut {
 public:
  SdlAudioOut() : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}
  ~SdlAudioOut() override {
    out_.reset();
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open(Clock& clock, AudioMixer& mixer) {
    if (started_) out_ = ReopeningAudioOut::Open(clock, mixer, SdlAudioDevice::Open);
    return out_ != nullptr;
  }

 private:
  AlsaMessagesToDebugLines quiet_;  ///< From before SDL's sound starts to after it ends.
  bool started_;
  std::unique_ptr<AudioOut> out_;
};

}  // namespace

std::unique_ptr<AudioOut> OpenSdlAudioOut(Clock& clock, AudioMixer& mixer) {
  auto out = std::make_unique<SdlAudioOut>();
  if (out->Open(clock, mixer)) return out;
  SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "No sound: %s", SDL_GetError());
  ErrorLine("There is no sound device: the game runs without sound.");
  return nullptr;
}

}  // namespace hextale
