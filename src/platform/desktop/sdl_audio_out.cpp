#include "platform/desktop/sdl_audio_out.h"

#include <SDL.h>

#include "platform/audio_mixer.h"

namespace hextale {
namespace {

constexpr int kBufferFrames = 1024;  // 23 ms: a click is heard at once, and a busy machine copes.

void MixInto(void* mixer, Uint8* stream, int bytes) {
  static_cast<AudioMixer*>(mixer)->Mix(
      {reinterpret_cast<int16_t*>(stream), bytes / sizeof(int16_t)});
}

class SdlAudioOut : public AudioOut {
 public:
  explicit SdlAudioOut(SDL_AudioDeviceID device) : device_(device) {
    SDL_PauseAudioDevice(device_, 0);
  }

  ~SdlAudioOut() override {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<AudioOut> OpenSdlAudioOut(AudioMixer& mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;

  // No change of format is allowed, so SDL converts to whatever the device takes.
  const SDL_AudioSpec wanted{.freq = kMixFormat.sampleRate,
                             .format = AUDIO_S16SYS,
                             .channels = kMixFormat.channels,
                             .samples = kBufferFrames,
                             .callback = MixInto,
                             .userdata = &mixer};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SdlAudioOut>(device);
}

}  // namespace hextale
