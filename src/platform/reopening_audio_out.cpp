#include "platform/reopening_audio_out.h"

#include "platform/audio_mixer.h"
#include "platform/platform.h"

namespace hextale {
namespace {

constexpr uint32_t kClose = 1;
constexpr uint32_t kDeviceLost = 2;

}  // namespace

std::unique_ptr<AudioOut> ReopeningAudioOut::Open(Clock& clock, AudioMixer& mixer,
                                                  AudioDeviceOpener open) {
  std::unique_ptr<ReopeningAudioOut> out(new ReopeningAudioOut(clock, mixer, std::move(open)));
  out->device_ = out->OpenDevice();
  if (!out->device_) return nullptr;
  out->thread_ = clock.StartThread([&out = *out] { out.Run(); });
  return out;
}

ReopeningAudioOut::ReopeningAudioOut(Clock& clock, AudioMixer& mixer, AudioDeviceOpener open)
    : clock_(clock), mixer_(mixer), open_(std::move(open)), wake_(clock.CreateEvent()) {}

ReopeningAudioOut::~ReopeningAudioOut() {
  wake_->Set(kClose);
  thread_.reset();
}

void ReopeningAudioOut::Run() {
  int64_t silentSince = 0;
  int64_t skippedFrames = 0;
  int64_t nextTry = 0;
  // Counted from the start of the silence, so that no rounding adds up.
  const auto skipTo = [&](int64_t time) {
    const int64_t frames = (time - silentSince) * kMixFormat.sampleRate / 1000;
    mixer_.Skip(frames - skippedFrames);
    skippedFrames = frames;
  };
  while (true) {
    // A device that reports its loss wakes this at once; one that does not is asked now and then.
    if (wake_->Wait(device_ ? kCheckMs : kSilentStepMs) & kClose) return;
    int64_t now = clock_.Now();
    if (device_) {
      if (!device_->IsLost()) continue;
      device_.reset();
      DebugLine("The sound device is lost; sound goes on as soon as one opens.");
      // A lost device moves the mixer on until it is closed, which may take a while.
      now = clock_.Now();
      silentSince = now;
      skippedFrames = 0;
      nextTry = now;
    }

    skipTo(now);
    if (now < nextTry) continue;
    device_ = OpenDevice();
    nextTry = now + kRetryMs;
    if (!device_) continue;
    // A device plays from the end of its opening, which may take a while too.
    skipTo(clock_.Now());
    DebugLine("The sound device is open again.");
  }
}

std::unique_ptr<AudioDevice> ReopeningAudioOut::OpenDevice() {
  return open_(mixer_, [this] { wake_->Set(kDeviceLost); });
}

}  // namespace hextale
