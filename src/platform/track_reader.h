#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/movie_track.h"

namespace hextale {

/// Owns one of FFmpeg's objects, given the function that frees it.
template <auto Free>
struct AvDeleter {
  template <typename T>
  void operator()(T* object) const {
    Free(&object);
  }
};
using AvCodecPtr = std::unique_ptr<AVCodecContext, AvDeleter<avcodec_free_context>>;
using AvFramePtr = std::unique_ptr<AVFrame, AvDeleter<av_frame_free>>;
using AvPacketPtr = std::unique_ptr<AVPacket, AvDeleter<av_packet_free>>;

/// Decodes one stream of a movie file with FFmpeg, always a frame ahead of the one taken.
class TrackReader {
 public:
  TrackReader(const File& file, AVMediaType type);

  TrackStatus GetStatus() const { return status_; }
  std::optional<int64_t> GetNextTime() const { return nextTime_; }
  int64_t GetEndTime() const { return endTime_; }
  int GetPictureMs() const { return pictureMs_; }

  /// Makes the next frame the taken one, and decodes another.
  void Take();
  /// Empty before the first Take.
  const AVFrame& GetTaken() const { return *taken_; }
  void Seek(int64_t ms);

 private:
  static int Read(void* reader, uint8_t* buffer, int size);
  static int64_t SeekBytes(void* reader, int64_t offset, int whence);
  static void FreeIo(AVIOContext** io);

  TrackStatus Open(AVMediaType type);
  bool OpenContainer();
  bool OpenCodec();
  void DecodeNext();
  bool SendPacket();
  int64_t GetStartMs() const;

  const File& file_;
  int64_t fileOffset_ = 0;
  std::unique_ptr<AVIOContext, AvDeleter<FreeIo>> io_;
  std::unique_ptr<AVFormatContext, AvDeleter<avformat_close_input>> container_;
  AVStream* stream_ = nullptr;
  AvCodecPtr codec_;
  AvPacketPtr packet_{av_packet_alloc()};
  AvFramePtr next_{av_frame_alloc()};
  AvFramePtr taken_{av_frame_alloc()};
  bool isDraining_ = false;
  std::optional<int64_t> nextTime_;
  int64_t takenTime_ = 0;
  int64_t endTime_ = 0;
  int64_t seekTime_ = 0;
  int pictureMs_ = 40;
  TrackStatus status_;
};

}  // namespace hextale
