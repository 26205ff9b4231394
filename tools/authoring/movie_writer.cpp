/*
 * Encodes a clip's pictures and sound with FFmpeg into an ASF file held in memory. EncodeWmv opens
 * the container, gives it one TrackWriter per track that the clip has, writes the header, feeds
 * the tracks one after the other and ends with the trailer. Both tracks have to exist before the
 * header, which describes them. A checked FFmpeg call that fails ends the process, so no error
 * reaches the caller.
 */
#include "authoring/movie_writer.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <cstdlib>

#include "platform/track_reader.h"

namespace hextale {
namespace {

constexpr int kQuantizer = 3;  // From 2, the finest, to 31.
constexpr int kSoundBitsPerSecond = 96'000;

// FFmpeg reports errors as negative numbers. _Exit leaves at once, without running destructors or
// exit handlers.
void Check(int result) {
  if (result >= 0) return;
  std::fputs("cannot encode a movie\n", stderr);
  std::_Exit(EXIT_FAILURE);
}

/// An encoder and the stream that it feeds.
class TrackWriter {
 public:
  TrackWriter(AVFormatContext& container, AvCodecPtr codec)
      : container_(container),
        codec_(std::move(codec)),
        stream_(avformat_new_stream(&container, nullptr)) {
    Check(avcodec_open2(codec_.get(), nullptr, nullptr));
    Check(avcodec_parameters_from_context(stream_->codecpar, codec_.get()));
    // This is only a wish: the muxer may choose another time base when the header is written.
    // Write therefore reads the stream's value anew for each packet.
    stream_->time_base = codec_->time_base;
  }

  const AVCodecContext& GetCodec() const { return *codec_; }

  /// A null frame ends the track.
  void Write(const AVFrame* frame) {
    Check(avcodec_send_frame(codec_.get(), frame));
    const AvPacketPtr packet(av_packet_alloc());
    // One frame may give no packet or several, as the encoder can hold frames back. The null frame
    // makes it hand over the rest, after which it takes no more.
    while (avcodec_receive_packet(codec_.get(), packet.get()) >= 0) {
      av_packet_rescale_ts(packet.get(), codec_->time_base, stream_->time_base);
      packet->stream_index = stream_->index;
      Check(av_interleaved_write_frame(&container_, packet.get()));
    }
  }

 private:
  AVFormatContext& container_;
  AvCodecPtr codec_;
  // Owned by the container and freed with it, whereas the codec context is owned here.
  AVStream* stream_;
};

AvCodecPtr MakeVideoCodec(const MovieClip& clip) {
  AvCodecPtr codec(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_WMV2)));
  codec->width = clip.size.w;
  codec->height = clip.size.h;
  codec->pix_fmt = AV_PIX_FMT_YUV420P;
  // One tick per picture, so that a picture's number serves as its timestamp.
  codec->time_base = {1, clip.picturesPerSecond};
  // Asks for a key picture about once a second: every 20 pictures at 20 per second.
  codec->gop_size = clip.picturesPerSecond;
  // Equal limits pin the quantizer, so the quality stays even and the size of the data varies.
  codec->qmin = codec->qmax = kQuantizer;
  return codec;
}

AvCodecPtr MakeSoundCodec(const SoundClip& sound) {
  AvCodecPtr codec(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_WMAV2)));
  av_channel_layout_default(&codec->ch_layout, sound.channels);
  codec->sample_rate = sound.sampleRate;
  codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
  codec->time_base = {1, sound.sampleRate};
  codec->bit_rate = kSoundBitsPerSecond;
  return codec;
}

void WritePictures(TrackWriter& track, const MovieClip& clip) {
  const auto [w, h] = clip.size;
  SwsContext* converter = sws_getContext(w, h, AV_PIX_FMT_BGR0, w, h, AV_PIX_FMT_YUV420P,
                                         SWS_BILINEAR, nullptr, nullptr, nullptr);
  // One buffer serves all pictures, so whatever drawPicture leaves unpainted still shows the
  // picture before. The spare row is kept out of the span that it gets.
  std::vector<Pixel> pixels(size_t(w) * (h + 1));  // The converter reads a little beyond the end.
  const uint8_t* const planes[4] = {reinterpret_cast<const uint8_t*>(pixels.data())};
  const int pitches[4] = {w * int{sizeof(Pixel)}};
  for (int number = 0; number < clip.pictureCount; ++number) {
    clip.drawPicture(number, std::span(pixels).first(size_t(w) * h));
    const AvFramePtr frame(av_frame_alloc());
    frame->width = w;
    frame->height = h;
    frame->format = AV_PIX_FMT_YUV420P;
    frame->pts = number;
    Check(av_frame_get_buffer(frame.get(), 0));
    sws_scale(converter, planes, pitches, 0, h, frame->data, frame->linesize);
    track.Write(frame.get());
  }
  track.Write(nullptr);
  sws_freeContext(converter);
}

void WriteSound(TrackWriter& track, const SoundClip& sound) {
  // The encoder sets this when it is opened, which the TrackWriter's constructor has done.
  const int frameSize = track.GetCodec().frame_size;
  for (int first = 0; first < sound.GetFrameCount(); first += frameSize) {
    const AvFramePtr frame(av_frame_alloc());
    av_channel_layout_default(&frame->ch_layout, sound.channels);
    frame->nb_samples = frameSize;
    frame->format = AV_SAMPLE_FMT_FLTP;
    frame->pts = first;
    Check(av_frame_get_buffer(frame.get(), 0));
    for (int channel = 0; channel < sound.channels; ++channel) {
      auto* plane = reinterpret_cast<float*>(frame->data[channel]);
      for (int i = 0; i < frameSize; ++i) {
        const size_t index = size_t(first + i) * sound.channels + channel;
        // Samples are interleaved by channel and become planar floats, 16384 turning into 0.5.
        // Past the end comes silence: with a frame size of 1000, 2500 sample frames fill two
        // frames and half of a third.
        plane[i] = index < sound.samples.size() ? sound.samples[index] / 32768.0f : 0;
      }
    }
    track.Write(frame.get());
  }
  track.Write(nullptr);
}

Bytes CloseMemoryFile(AVIOContext* io) {
  // Closing writes padding at the current position, which is not the end; so copy first.
  uint8_t* buffer = nullptr;
  const int size = avio_get_dyn_buf(io, &buffer);
  Bytes file(buffer, buffer + size);
  // Until here the buffer belonged to the context; closing hands it to the caller, who has to free
  // it.
  avio_close_dyn_buf(io, &buffer);
  av_free(buffer);
  return file;
}

}  // namespace

Bytes EncodeWmv(const MovieClip& clip) {
  // Applies to the whole process. Check prints its own message.
  av_log_set_level(AV_LOG_QUIET);
  AVFormatContext* container = nullptr;
  Check(avformat_alloc_output_context2(&container, nullptr, "asf", nullptr));
  Check(avio_open_dyn_buf(&container->pb));
  // The tracks are written one after the other, so the first has to be held back in full.
  container->max_interleave_delta = 0;

  std::optional<TrackWriter> video;
  std::optional<TrackWriter> sound;
  if (clip.pictureCount > 0) video.emplace(*container, MakeVideoCodec(clip));
  if (!clip.sound.samples.empty()) sound.emplace(*container, MakeSoundCodec(clip.sound));
  Check(avformat_write_header(container, nullptr));
  if (video) WritePictures(*video, clip);
  if (sound) WriteSound(*sound, clip.sound);
  Check(av_write_trailer(container));

  Bytes file = CloseMemoryFile(container->pb);
  avformat_free_context(container);
  return file;
}

}  // namespace hextale
