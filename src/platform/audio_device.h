#pragma once

#include <functional>
#include <memory>

namespace hextale {

class AudioMixer;

/// One opening of a sound device. From the moment it is made until it is destroyed, it takes from
/// its mixer what it plays.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// Whether the device has gone away: unplugged, or its sound server has ended. A lost device
  /// plays nothing more. Any thread may ask.
  virtual bool IsLost() = 0;
};

/// Opens the machine's default sound device to play `mixer`; null when there is none. The device
/// calls `onLost`, on a thread of its own, as soon as it notices that it has gone away.
using AudioDeviceOpener =
    std::function<std::unique_ptr<AudioDevice>(AudioMixer& mixer, std::function<void()> onLost)>;

}  // namespace hextale
