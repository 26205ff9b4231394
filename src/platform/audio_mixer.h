// The software mixer that all sound goes through. Any thread may call any operation here.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "platform/pcm_format.h"

namespace hextale {

class Event;
class MixerVoice;

/// Levels are in hundredths of a decibel, from this up to 0, which leaves a sound as it is.
inline constexpr int kSilentLevel = -10000;

/// The game's volumes are linear in decibels.
constexpr int LevelOfPercent(int percent) { return percent * 100 + kSilentLevel; }

/// Adds up its voices. It has to outlive them.
class AudioMixer {
 public:
  static constexpr int kFullMasterVolume = 65535;

  /// Plays on for as long as `out` lasts, filling it with samples in kMixFormat.
  void Mix(std::span<int16_t> out);
  /// Plays on like Mix, at almost no cost, when nobody listens.
  void Skip(int64_t frames);

  /// Scales all output linearly: 0 .. kFullMasterVolume.
  void SetMasterVolume(int volume);
  int GetMasterVolume() const;

 private:
  friend class MixerVoice;

  mutable std::mutex mutex_;  ///< Also guards the state of the voices.
  std::vector<MixerVoice*> voices_;
  std::vector<float> sum_;
  int masterVolume_ = kFullMasterVolume;
};

/// A place relative to the listener, who looks along z and has x to the right.
struct SoundPosition {
  float x = 0;
  float y = 0;
  float z = 0;
};

/// One sound in a mixer: its samples and a cursor that moves through them while it plays.
class MixerVoice {
 public:
  /// Copies the whole frames of `pcm`, whose format has to be playable.
  MixerVoice(AudioMixer& mixer, PcmFormat format, ByteView pcm);
  ~MixerVoice();
  MixerVoice(const MixerVoice&) = delete;
  MixerVoice& operator=(const MixerVoice&) = delete;

  /// Plays from the cursor. A voice that does not loop stops and rewinds at its end.
  void Play(bool loop);
  /// Leaves the cursor where it is.
  void Stop();
  void Rewind();
  bool IsPlaying() const;

  void SetLevel(int level);
  /// Lowers the left side by a positive level, or the right side by a negative one.
  void SetPan(int pan);
  /// In place of a pan: quieter with distance beyond 1, and balanced by direction.
  void SetPosition(SoundPosition position);

  /// Replaces samples from that frame on; they have to fit.
  void Write(int firstFrame, std::span<const int16_t> samples);
  /// Drops what has been played, appends the samples and plays on without looping.
  void Queue(std::span<const int16_t> samples);
  /// Raises the flags whenever that frame is played. The event has to outlive the voice.
  void NotifyAt(int frame, Event& event, uint32_t flags);

 private:
  friend class AudioMixer;

  /// The cursor counts in these parts of a frame, so that any rate advances it by whole numbers.
  static constexpr int64_t kCursorUnit = kMixFormat.sampleRate;

  struct Mark {
    int64_t cursor;
    Event* event;
    uint32_t flags;
  };

  int64_t GetFrameCount() const { return std::ssize(samples_) / format_.channels; }
  void SetSideGains(float left, float right);
  void AddTo(std::span<float> sum) const;
  void Advance(int64_t outputFrames);

  AudioMixer& mixer_;
  PcmFormat format_;
  std::vector<int16_t> samples_;
  std::vector<Mark> marks_;
  int64_t cursor_ = 0;
  bool playing_ = false;
  bool looping_ = false;
  float gain_ = 1;
  float leftGain_ = 1;
  float rightGain_ = 1;
};

}  // namespace hextale
