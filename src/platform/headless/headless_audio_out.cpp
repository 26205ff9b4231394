/*
 * Runs a thread that wakes after each step of virtual time and either appends the step's sound to
 * the recording or has the mixer skip it, until the close event is set.
 */
#include "platform/headless/headless_audio_out.h"

#include "platform/audio_mixer.h"

namespace hextale {
namespace {

constexpr int kStepFrames = kMixFormat.sampleRate * HeadlessAudioOut::kStepMs / 1000;
constexpr int kStepSamples = kStepFrames * kMixFormat.channels;

}  // namespace

HeadlessAudioOut::HeadlessAudioOut(Clock& clock, AudioMixer& mixer,
                                   std::optional<std::vector<int16_t>>& recording)
    : close_(clock.CreateEvent()) {
  // `thread_` is declared after `close_` and so is destroyed first, while the event it waits on
  // still exists.
  thread_ = clock.StartThread([this, &mixer, &recording] {
    while (!close_->Wait(kStepMs)) {
      if (recording) {
        recording->resize(recording->size() + kStepSamples);
        mixer.Mix(std::span(*recording).last(kStepSamples));
      } else {
        mixer.Skip(kStepFrames);
      }
    }
  });
}

}  // namespace hextale
