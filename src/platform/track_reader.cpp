/*
 * Pulls the frames of one stream out of a file through FFmpeg and gives them times in milliseconds
 * from the container's start. Opening decodes the first frame; from then on DecodeNext keeps one
 * ready in next_, and Take swaps it into taken_ and decodes its successor. An empty nextTime_
 * marks the end of the stream, where Take does nothing until a Seek finds frames again.
 */
#include "platform/track_reader.h"

#include <algorithm>

#include "platform/file.h"

namespace hextale {
namespace {

constexpr int kIoBufferBytes = 32768;
constexpr AVRational kMilliseconds{1, 1000};
constexpr int64_t kMaxPicturePixels = 4096 * 4096;

// A longer pause between two frames is taken for a damaged time stamp.
constexpr int64_t kMaxGapMs = 30'000;

// Plain containers only: playlists and the like would name other files or addresses.
constexpr char kContainers[] = "asf,avi,matroska,mov,mpeg,mpegts,mpegvideo,ogg";

// A container that refers to another file gets an access error here instead of that file.
int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
  return AVERROR(EACCES);
}

}  // namespace

TrackReader::TrackReader(const File& file, AVMediaType type) : file_(file) {
  av_log_set_level(AV_LOG_QUIET);
  status_ = Open(type);
}

void TrackReader::Take() {
  if (!nextTime_) return;
  std::swap(taken_, next_);
  takenTime_ = *nextTime_;
  const int64_t rate = taken_->sample_rate;
  // Sound lasts as long as its samples, so 1024 of them at 44100 Hz give 23 ms; a picture has no
  // sample rate and lasts pictureMs_.
  endTime_ = takenTime_ + (rate > 0 ? int64_t{taken_->nb_samples} * 1000 / rate : pictureMs_);
  DecodeNext();
}

void TrackReader::Seek(int64_t ms) {
  if (status_ != TrackStatus::kOk) return;
  const int64_t stamp = av_rescale_q(ms + GetStartMs(), kMilliseconds, stream_->time_base);
  if (av_seek_frame(container_.get(), stream_->index, stamp, AVSEEK_FLAG_BACKWARD) < 0) return;
  avcodec_flush_buffers(codec_.get());
  isDraining_ = false;
  // The jump lands on a point at or before the target where decoding can start, so earlier frames
  // may come first. With takenTime_ at 0, DecodeNext does not take their stamps for damaged ones.
  takenTime_ = 0;
  endTime_ = seekTime_ = ms;
  DecodeNext();
}

int TrackReader::Read(void* reader, uint8_t* buffer, int size) {
  auto& self = *static_cast<TrackReader*>(reader);
  const int count = int(self.file_.ReadAt(self.fileOffset_, {buffer, size_t(size)}));
  self.fileOffset_ += count;
  return count > 0 ? count : AVERROR_EOF;
}

int64_t TrackReader::SeekBytes(void* reader, int64_t offset, int whence) {
  auto& self = *static_cast<TrackReader*>(reader);
  // With this flag FFmpeg only asks for the size, so the offset must stay as it is.
  if (whence & AVSEEK_SIZE) return self.file_.GetSize();
  if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
  return self.fileOffset_ = offset;
}

void TrackReader::FreeIo(AVIOContext** io) {
  // FFmpeg may have replaced the buffer it was given, so the context's present one is freed, and
  // before the context that points to it.
  av_freep(&(*io)->buffer);
  avio_context_free(io);
}

TrackStatus TrackReader::Open(AVMediaType type) {
  if (!OpenContainer()) return TrackStatus::kNotAMovie;
  for (AVStream* stream : std::span(container_->streams, container_->nb_streams)) {
    // Cover art is listed as a video stream too, but is no movie.
    const bool isCover = stream->disposition & AV_DISPOSITION_ATTACHED_PIC;
    if (!stream_ && stream->codecpar->codec_type == type && !isCover) {
      stream_ = stream;
    } else {
      stream->discard = AVDISCARD_ALL;
    }
  }
  if (!stream_) return TrackStatus::kAbsent;

  const AVRational rate = av_guess_frame_rate(container_.get(), stream_, nullptr);
  // At 25 pictures a second this gives 40 ms, at 30000/1001 it gives 33; an unknown rate leaves
  // the default.
  if (rate.num > 0) pictureMs_ = int(std::clamp<int64_t>(1000LL * rate.den / rate.num, 1, 1000));
  if (OpenCodec()) DecodeNext();
  return nextTime_ ? TrackStatus::kOk : TrackStatus::kUndecodable;
}

bool TrackReader::OpenContainer() {
  auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferBytes));
  // The callbacks get this reader's address, so it must not move afterwards.
  io_.reset(avio_alloc_context(buffer, kIoBufferBytes, 0, this, Read, nullptr, SeekBytes));

  AVFormatContext* container = avformat_alloc_context();
  container->pb = io_.get();
  container->io_open = RefuseToOpen;
  container->format_whitelist = av_strdup(kContainers);
  container->protocol_whitelist = av_strdup("none");
  if (avformat_open_input(&container, "", nullptr, nullptr) < 0) return false;
  // FFmpeg frees the context itself when opening fails, so container_ takes it over only now.
  container_.reset(container);
  return avformat_find_stream_info(container, nullptr) >= 0;
}

bool TrackReader::OpenCodec() {
  const AVCodec* decoder = avcodec_find_decoder(stream_->codecpar->codec_id);
  if (!decoder) return false;
  codec_.reset(avcodec_alloc_context3(decoder));
  codec_->pkt_timebase = stream_->time_base;
  codec_->max_pixels = kMaxPicturePixels;
  return avcodec_parameters_to_context(codec_.get(), stream_->codecpar) >= 0 &&
         avcodec_open2(codec_.get(), decoder, nullptr) >= 0;
}

void TrackReader::DecodeNext() {
  nextTime_.reset();
  while (avcodec_receive_frame(codec_.get(), next_.get()) < 0) {
    if (!SendPacket()) return;
  }
  const int64_t stamp = next_->best_effort_timestamp;
  const int64_t time = av_rescale_q(stamp, stream_->time_base, kMilliseconds) - GetStartMs();
  // After a Seek to 60000 that lands at 20000, endTime_ soon drops to about 20040, but seekTime_
  // keeps the limit at 90000. A frame with a missing or unlikely stamp is placed right at the end
  // of the one before.
  const bool isSane = stamp != AV_NOPTS_VALUE && time >= takenTime_ &&
                      time <= std::max(endTime_, seekTime_) + kMaxGapMs;
  nextTime_ = isSane ? time : endTime_;
}

// At the end of the file, or on a read error, a null packet goes in once to bring out the frames
// the decoder still holds. The call after that returns false, which ends DecodeNext's loop.
bool TrackReader::SendPacket() {
  if (isDraining_) return false;
  do {
    av_packet_unref(packet_.get());
    isDraining_ = av_read_frame(container_.get(), packet_.get()) < 0;
  } while (!isDraining_ && packet_->stream_index != stream_->index);
  // A packet that the decoder refuses is simply lost.
  avcodec_send_packet(codec_.get(), isDraining_ ? nullptr : packet_.get());
  return true;
}

int64_t TrackReader::GetStartMs() const {
  // FFmpeg counts start_time in microseconds, so 1400000 becomes 1400 ms.
  return container_->start_time == AV_NOPTS_VALUE ? 0 : container_->start_time / 1000;
}

}  // namespace hextale
