#pragma once

#include <memory>

#include "platform/audio_mixer.h"

namespace hextale {

class CSoundDevice;
class CWaveBuffer;

/// A channel that holds one whole sound and plays it once or in a loop. While it is empty, playing
/// and stopping do nothing.
class CSoundBuffer {
 public:
  /// How a position is heard. With kPan, x is the pan in decibels and y and z mean nothing; a
  /// device that does not use 3D pans all its buffers.
  enum class Placement { kPan, k3D };

  explicit CSoundBuffer(CSoundDevice& device, Placement placement = Placement::kPan);

  /// Stops the old sound and takes a copy of the new one, at full volume and in the centre. On
  /// failure the buffer is empty.
  bool Create(ByteView pcm, PcmFormat format);
  bool Create(const CWaveBuffer& wave);

  /// Takes effect at the next Play.
  void SetPosition(SoundPosition position) { position_ = position; }
  /// Takes effect at once.
  void SetVolume(int percent);

  /// Plays from where the sound stands; false when the buffer is empty.
  bool Play(bool loop = false);
  void Stop();
  bool IsPlaying() const { return voice_ && voice_->IsPlaying(); }

 private:
  AudioMixer* mixer_;
  Placement placement_;
  std::unique_ptr<MixerVoice> voice_;
  SoundPosition position_;
};

}  // namespace hextale
