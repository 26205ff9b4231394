/*
 * Converts what a TrackReader decodes into the forms that the game uses: pictures scaled by
 * libswscale and sound resampled by libswresample. Position, status and seeking are passed on to
 * the reader. A frame must be taken before it can be converted; VideoTrack leaves the two steps to
 * its caller, while AudioTrack does both in TakeSamples.
 */
#include "platform/movie_track.h"

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/pcm_format.h"
#include "platform/track_reader.h"

namespace hextale {
namespace {

// The scaler writes whole vectors, so its rows need room beyond their ends.
constexpr int kRowSlackPixels = 64;

// Describes the wanted sound without giving it a buffer; swr_convert_frame allocates one to fit.
AvFramePtr MakeMixFormatFrame() {
  AvFramePtr frame(av_frame_alloc());
  av_channel_layout_default(&frame->ch_layout, kMixFormat.channels);
  frame->sample_rate = kMixFormat.sampleRate;
  frame->format = AV_SAMPLE_FMT_S16;
  return frame;
}

}  // namespace

MovieTrack::MovieTrack(std::unique_ptr<TrackReader> reader) : reader_(std::move(reader)) {}

MovieTrack::~MovieTrack() = default;

TrackStatus MovieTrack::GetStatus() const { return reader_->GetStatus(); }

std::optional<int64_t> MovieTrack::GetNextTime() const { return reader_->GetNextTime(); }

int64_t MovieTrack::GetEndTime() const { return reader_->GetEndTime(); }

void MovieTrack::Seek(int64_t ms) { reader_->Seek(ms); }

VideoTrack::VideoTrack(const File& file)
    : MovieTrack(std::make_unique<TrackReader>(file, AVMEDIA_TYPE_VIDEO)) {}

VideoTrack::~VideoTrack() { sws_freeContext(scaler_); }

int VideoTrack::GetPictureMs() const { return GetReader().GetPictureMs(); }

void VideoTrack::TakePicture() { GetReader().Take(); }

bool VideoTrack::DrawPicture(std::span<Pixel> out, Size size) {
  const AVFrame& frame = GetReader().GetTaken();
  // No picture has been taken yet, so `out` stays as it was.
  if (!frame.data[0]) return false;
  // Reuses the scaler while sizes and format stay the same, and otherwise frees it and makes
  // another. The result has to replace `scaler_`, as the old pointer may no longer be valid.
  scaler_ =
      sws_getCachedContext(scaler_, frame.width, frame.height, AVPixelFormat(frame.format), size.w,
                           size.h, AV_PIX_FMT_BGR0, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!scaler_) return false;

  // A picture 640 wide is scaled into rows of 704 pixels; only the first 640 of each are copied
  // out.
  const int pitch = size.w + kRowSlackPixels;
  scaled_.resize(size_t(pitch) * size.h);
  uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(scaled_.data())};
  const int pitchBytes[4] = {pitch * int{sizeof(Pixel)}};
  sws_scale(scaler_, frame.data, frame.linesize, 0, frame.height, planes, pitchBytes);
  for (int y = 0; y < size.h; ++y) {
    const Pixel* from = &scaled_[size_t(y) * pitch];
    Pixel* to = &out[size_t(y) * size.w];
    // The scaler leaves the fourth byte undefined, so it is cleared.
    for (int x = 0; x < size.w; ++x) to[x] = from[x] & 0x00FFFFFF;
  }
  return true;
}

AudioTrack::AudioTrack(const File& file)
    : MovieTrack(std::make_unique<TrackReader>(file, AVMEDIA_TYPE_AUDIO)),
      resampler_(swr_alloc()) {}

AudioTrack::~AudioTrack() { swr_free(&resampler_); }

std::vector<int16_t> AudioTrack::TakeSamples() {
  if (!GetNextTime()) return {};
  GetReader().Take();
  // A clone shares the samples but has its own header, so the layout can be filled in without
  // touching the reader's frame.
  const AvFramePtr in(av_frame_clone(&GetReader().GetTaken()));
  // Some files give only a channel count. The usual layout for that count is assumed, such as
  // stereo for 2.
  if (in->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
    av_channel_layout_default(&in->ch_layout, in->ch_layout.nb_channels);
  }
  const AvFramePtr out = MakeMixFormatFrame();
  if (swr_convert_frame(resampler_, out.get(), in.get()) < 0) {
    swr_close(resampler_);  // The next frame sets it up afresh, should the format have changed.
    return {};
  }
  const auto* samples = reinterpret_cast<const int16_t*>(out->data[0]);
  // `nb_samples` counts per channel and the channels are interleaved: 1024 samples in stereo are
  // 2048 values.
  return {samples, samples + size_t(out->nb_samples) * kMixFormat.channels};
}

}  // namespace hextale
