#pragma once

namespace hextale {

class AudioMixer;
class CSoundDevice;

/// The "wave-out" volume: the master gain of all that the program plays, put back as it was when
/// this object ends. The machine's own volume is never touched.
class CMixerVolume {
 public:
  enum class Scale { kPercent, kRaw };  ///< 0 .. 100, or 0 .. 65535.

  explicit CMixerVolume(CSoundDevice& device);
  ~CMixerVolume() { RestoreVolumes(); }
  CMixerVolume(const CMixerVolume&) = delete;
  CMixerVolume& operator=(const CMixerVolume&) = delete;

  void SetWaveVolume(int value, Scale scale = Scale::kPercent);
  /// 0 on a machine without sound.
  int GetWaveVolume(Scale scale = Scale::kPercent) const;
  void RestoreVolumes() { SetWaveVolume(initialVolume_, Scale::kRaw); }

 private:
  AudioMixer* mixer_;
  int initialVolume_;
};

}  // namespace hextale
