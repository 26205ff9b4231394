#pragma once

#include <memory>

#include "platform/audio_device.h"
#include "platform/audio_out.h"
#include "platform/clock.h"

namespace hextale {

/// Plays a mixer on the machine's default sound device, and outlives the device. When the device
/// is lost, the mixer plays on into silence, keeping time with the clock, so that music and loops
/// are where they would have been when a new device opens; one is tried at once and then every
/// few seconds, for as long as it takes.
class ReopeningAudioOut : public AudioOut {
 public:
  /// How often a device that has not said so is asked whether it is still there.
  static constexpr int kCheckMs = 2000;
  /// How long after a failed opening the next is tried.
  static constexpr int kRetryMs = 3000;
  /// While there is no device, the mixer moves on in steps of this.
  static constexpr int kSilentStepMs = 100;

  /// Null when no device opens now, since a machine without sound stays without it.
  static std::unique_ptr<AudioOut> Open(Clock& clock, AudioMixer& mixer, AudioDeviceOpener open);

  ~ReopeningAudioOut() override;

 private:
  ReopeningAudioOut(Clock& clock, AudioMixer& mixer, AudioDeviceOpener open);
  void Run();
  std::unique_ptr<AudioDevice> OpenDevice();

  Clock& clock_;
  AudioMixer& mixer_;
  AudioDeviceOpener open_;
  std::unique_ptr<Event> wake_;  ///< Outlives the device, which may still report a loss to it.
  std::unique_ptr<AudioDevice> device_;  ///< Only the thread touches it while it runs.
  std::unique_ptr<Thread> thread_;
};

}  // namespace hextale
