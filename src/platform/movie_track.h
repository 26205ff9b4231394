// The two tracks of a movie file, each read and decoded on its own. Nothing but the file that they
// are given is ever opened. Times are milliseconds from the movie's start.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"

struct SwrContext;
struct SwsContext;

namespace hextale {

class File;
class TrackReader;

enum class TrackStatus {
  kNotAMovie,
  kAbsent,       ///< The movie has no track of this kind.
  kUndecodable,  ///< It has one, but not even its first frame comes out.
  kOk,
};

/// A run of decoded frames. The file has to outlive it.
class MovieTrack {
 public:
  virtual ~MovieTrack();
  MovieTrack(const MovieTrack&) = delete;
  MovieTrack& operator=(const MovieTrack&) = delete;

  TrackStatus GetStatus() const;

  /// When the next frame begins; nothing at the end. Times never go back or leap far ahead.
  std::optional<int64_t> GetNextTime() const;
  /// When the frame that was taken last ends.
  int64_t GetEndTime() const;
  /// Jumps to a frame that begins at or before that time.
  void Seek(int64_t ms);

 protected:
  explicit MovieTrack(std::unique_ptr<TrackReader> reader);
  TrackReader& GetReader() const { return *reader_; }

 private:
  std::unique_ptr<TrackReader> reader_;
};

class VideoTrack : public MovieTrack {
 public:
  explicit VideoTrack(const File& file);
  ~VideoTrack() override;

  /// How long a picture usually stays.
  int GetPictureMs() const;
  /// Moves on to the next picture. Only those that are drawn are converted.
  void TakePicture();
  /// Stretches the picture that was taken last over `out`, which is rows of `size`.
  bool DrawPicture(std::span<Pixel> out, Size size);

 private:
  SwsContext* scaler_ = nullptr;
  std::vector<Pixel> scaled_;
};

class AudioTrack : public MovieTrack {
 public:
  explicit AudioTrack(const File& file);
  ~AudioTrack() override;

  /// The samples of the next frame, in kMixFormat.
  std::vector<int16_t> TakeSamples();

 private:
  SwrContext* resampler_;
};

}  // namespace hextale
