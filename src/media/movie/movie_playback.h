#pragma once

#include <memory>
#include <optional>

#include "platform/audio_mixer.h"
#include "platform/movie_track.h"

namespace hextale {

/// One run through a movie file. The clock leads: pictures that are late are dropped, and the sound
/// is queued a little ahead of it.
class MoviePlayback {
 public:
  explicit MoviePlayback(std::unique_ptr<File> file);
  ~MoviePlayback();

  TrackStatus GetVideoStatus() const { return video_.GetStatus(); }
  TrackStatus GetAudioStatus() const { return audio_.GetStatus(); }
  int GetPictureMs() const { return video_.GetPictureMs(); }

  /// Without a mixer the movie is silent.
  void Start(int64_t positionMs, AudioMixer* mixer, int volumePercent);
  /// Catches up with the clock. False once the last picture and the last sound are over.
  bool Update();
  int64_t GetPositionMs() const;

  /// Puts the current picture on the screen, if it is a new one or `always`.
  void Draw(bool always);

 private:
  void QueueSound(int64_t now);

  std::unique_ptr<File> file_;
  VideoTrack video_;
  AudioTrack audio_;
  std::optional<MixerVoice> voice_;
  int64_t startTime_ = 0;  ///< The clock's reading at position 0.
  bool hasNewPicture_ = false;
};

}  // namespace hextale
