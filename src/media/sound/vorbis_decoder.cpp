/*
 * Decodes Ogg Vorbis, pulled from a source callback, into interleaved 16-bit samples. Data moves
 * in steps: Feed gives raw bytes to the sync state, ReadPage takes a page out of it into the
 * stream, and DecodePacket hands one packet to the synthesis, from which DecodeBlock collects
 * samples. Each step calls the one before it only when it runs short. Open must get through all
 * three headers before the synthesis can be set up.
 */
#include "media/sound/vorbis_decoder.h"

#include <vorbis/codec.h>

#include <algorithm>

#include "base/arithmetic.h"
#include "platform/platform.h"

namespace hextale {
namespace {

constexpr size_t kChunkBytes = 4096;
constexpr int kMaxBlockSamples = 4096;

bool Fail(std::string_view message) {
  DebugLine(message);
  return false;
}

}  // namespace

/// The libraries' states. Clearing one that is still all zero is harmless.
struct VorbisDecoder::Codec {
  Codec() {
    ogg_sync_init(&sync);
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }

  ~Codec() {
    // The block and the synthesis state go before info, which the synthesis state points to.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
  }

  ogg_sync_state sync{};
  ogg_stream_state stream{};
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
};

int16_t ToPcmSample(float sample) {
  // Full scale, 1.0, gives 32767. Decoded peaks may go beyond it: 2.0 gives 65534, which is
  // clamped to 32767 instead of wrapping round.
  return int16_t(std::clamp<int>(ToInt(sample * 32767.0f), INT16_MIN, INT16_MAX));
}

VorbisDecoder::VorbisDecoder(Source source)
    : source_(std::move(source)), codec_(std::make_unique<Codec>()) {}

VorbisDecoder::~VorbisDecoder() = default;

std::unique_ptr<VorbisDecoder> VorbisDecoder::Open(Source source) {
  std::unique_ptr<VorbisDecoder> decoder(new VorbisDecoder(std::move(source)));
  if (!decoder->ReadFirstHeader() || !decoder->ReadFurtherHeaders()) return nullptr;
  Codec& codec = *decoder->codec_;
  if (vorbis_synthesis_init(&codec.dsp, &codec.info) != 0) return nullptr;
  vorbis_block_init(&codec.dsp, &codec.block);
  return decoder;
}

int VorbisDecoder::GetChannels() const { return codec_->info.channels; }

std::span<const int16_t> VorbisDecoder::DecodeBlock() {
  float** planes = nullptr;
  int frames = 0;
  // One packet need not give any samples; the first one never does, since Vorbis overlaps each
  // block with the one before.
  while ((frames = vorbis_synthesis_pcmout(&codec_->dsp, &planes)) <= 0) {
    if (!DecodePacket()) return {};
  }

  const int channels = GetChannels();
  // The limit counts the samples of all channels, so stereo gets at most 2048 frames at a time.
  frames = std::min(frames, kMaxBlockSamples / channels);
  block_.resize(frames * channels);
  int16_t* const out = block_.data();
  for (int channel = 0; channel < channels; ++channel) {
    const float* const plane = planes[channel];
    // The library keeps each channel apart. In stereo, frame 3 of the second channel goes to
    // out[7].
    for (int i = 0; i < frames; ++i) out[i * channels + channel] = ToPcmSample(plane[i]);
  }
  // Reports only the frames taken, so that what was cut off above comes with the next call. The
  // returned view lasts until then.
  vorbis_synthesis_read(&codec_->dsp, frames);
  return block_;
}

size_t VorbisDecoder::Feed() {
  auto* buffer = reinterpret_cast<uint8_t*>(ogg_sync_buffer(&codec_->sync, kChunkBytes));
  const size_t count = buffer ? source_({buffer, kChunkBytes}) : 0;
  ogg_sync_wrote(&codec_->sync, static_cast<long>(count));
  return count;
}

// The first page has to be complete within the first chunk. Its serial number sets up the stream,
// which is why the constructor of the states cannot do that.
bool VorbisDecoder::ReadFirstHeader() {
  const size_t count = Feed();
  ogg_page page;
  if (ogg_sync_pageout(&codec_->sync, &page) != 1) {
    return Fail(count == kChunkBytes ? "Must not be Vorbis data" : "[error1inOggDecoder]");
  }
  ogg_stream_init(&codec_->stream, ogg_page_serialno(&page));
  if (ogg_stream_pagein(&codec_->stream, &page) < 0) {
    return Fail("Error reading first page of Ogg bitstream data.\n");
  }
  ogg_packet packet;
  if (ogg_stream_packetout(&codec_->stream, &packet) != 1) {
    return Fail("Error reading initial header packet.\n");
  }
  if (vorbis_synthesis_headerin(&codec_->info, &codec_->comment, &packet) < 0) {
    return Fail("This Ogg bitstream does not contain Vorbis ");
  }
  return true;
}

bool VorbisDecoder::ReadFurtherHeaders() {
  for (int missing = 2; missing > 0; --missing) {
    ogg_packet packet;
    int result = 0;
    // The comment and setup headers may share a page or spread over several, so pages are added
    // until a packet is whole.
    while ((result = ogg_stream_packetout(&codec_->stream, &packet)) == 0) {
      if (!ReadPage()) return Fail("End of file before finding all Vorbis headers!\n");
    }
    // A gap in the data is fatal here, as nothing can be decoded without the headers; DecodePacket
    // just goes past one.
    if (result < 0 || vorbis_synthesis_headerin(&codec_->info, &codec_->comment, &packet) < 0) {
      return Fail("Corrupt secondary header.  Exiting.\n");
    }
  }
  return true;
}

bool VorbisDecoder::ReadPage() {
  // Whatever follows the stream's last page is not read.
  if (ogg_stream_eos(&codec_->stream)) return false;
  ogg_page page;
  for (int result = 0; (result = ogg_sync_pageout(&codec_->sync, &page)) != 1;) {
    // Negative means that bytes were skipped to find a page, so the search goes on; 0 means that
    // more data is needed.
    if (result < 0) {
      DebugLine("Corrupt or missing data in bitstream");
    } else if (Feed() == 0) {
      return false;
    }
  }
  // A page of another stream is refused by its serial number; the caller still lacks a packet then
  // and asks for the next page.
  ogg_stream_pagein(&codec_->stream, &page);
  return true;
}

bool VorbisDecoder::DecodePacket() {
  ogg_packet packet;
  for (int result = 0; (result = ogg_stream_packetout(&codec_->stream, &packet)) != 1;) {
    if (result == 0 && !ReadPage()) return false;
  }
  // A packet that cannot be decoded is dropped, and the result is still true, so one bad packet
  // does not end the music.
  if (vorbis_synthesis(&codec_->block, &packet) == 0) {
    vorbis_synthesis_blockin(&codec_->dsp, &codec_->block);
  }
  return true;
}

}  // namespace hextale
