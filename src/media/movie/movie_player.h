#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hextale {

class CSoundDevice;
class MoviePlayback;

/// How completely a movie can be played. Settings compare these numbers.
enum CodecLevel : int {
  kCodecUntested = -1,  ///< Not found out yet.
  kCodecCannotOpen = 0,
  kCodecNoVideo = 1,
  kCodecNoAudio = 2,   ///< There is a sound track, but it cannot be decoded.
  kCodecPlayable = 3,  ///< The least at which the movie screen plays.
  kCodecComplete = 4,
};

/// Plays one movie at a time, stretched over the screen's work buffer. It has no thread: whoever
/// shows the movie calls Update and Draw in every frame.
class CMoviePlayer {
 public:
  explicit CMoviePlayer(CSoundDevice& device);
  ~CMoviePlayer();

  /// For the next Play.
  void SetVolume(int percent) { volume_ = percent; }

  /// False when the file cannot be opened; of any other, as much plays as can be decoded.
  bool Play(std::string_view path, int64_t startMs = 0);
  /// False when no movie had been started. One that has completed counts as started.
  bool Stop();
  /// Tries the file without playing it, and leaves the player idle.
  CodecLevel CanPlay(std::string_view path);

  /// Keeps the sound going and moves on to the picture that is due.
  void Update();
  /// Draws that picture if it is new or the frame is a full redraw.
  void Draw();
  /// Whether the last Play has reached the movie's end.
  bool IsCompleted() const { return completed_; }
  /// How long a picture of the running movie stays.
  std::optional<int> GetPictureMs() const;

  /// Interrupts a running movie, so that Resume can go on from there.
  void Suspend();
  /// Does nothing unless Suspend has interrupted a movie.
  void Resume();

 private:
  CSoundDevice& device_;
  int volume_ = 90;
  std::string path_;
  std::unique_ptr<MoviePlayback> playback_;
  std::optional<int64_t> suspendedAtMs_;
  bool started_ = false;
  bool completed_ = false;
};

}  // namespace hextale
