#pragma once

#include <memory>

#include "platform/audio_mixer.h"
#include "platform/audio_out.h"

namespace hextale {

/// The game's way to the loudspeakers. It has to outlive everything that is made on it. On a
/// machine without sound all of that still works, silently.
class CSoundDevice {
 public:
  explicit CSoundDevice(bool use3D = true);

  /// Null on a machine without sound.
  AudioMixer* GetMixer() { return out_ ? &mixer_ : nullptr; }
  bool Uses3D() const { return use3D_; }

 private:
  AudioMixer mixer_;
  std::unique_ptr<AudioOut> out_;
  bool use3D_;
};

}  // namespace hextale
