/*
 * Turns 16-bit clips into sound files in memory, and gathers voices into pairs of index and data
 * files. EncodeVaw and EncodeWgq both start with a 64-byte header and get their Ogg data from
 * EncodeOggVorbis, which feeds a clip to one encoder in pieces. The encoder collects finished Ogg
 * pages in a byte buffer, so its bytes are complete only after the empty Encode call that ends the
 * stream.
 */
#include "authoring/sound_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "authoring/folder_writer.h"

namespace hextale {
namespace {

constexpr size_t kHeaderBytes = 64;
constexpr size_t kBodyTypeOffset = 57;
constexpr size_t kPackNameBytes = 8;
constexpr float kVorbisQuality = 0.3f;

class VorbisEncoder {
 public:
  // The order is fixed: dsp_ refers to info_, and block_ to dsp_. The destructor therefore clears
  // them in reverse.
  VorbisEncoder(int channels, int sampleRate) {
    vorbis_info_init(&info_);
    vorbis_encode_init_vbr(&info_, channels, sampleRate, kVorbisQuality);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, 1);
    WriteHeaders();
  }

  ~VorbisEncoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_info_clear(&info_);
  }

  /// No frames at all end the stream.
  void Encode(const int16_t* samples, int frames) {
    // libvorbis takes one array of floats per channel, while the clip has its channels
    // interleaved. Dividing by 32768 maps -32768 to -1.0 and 16384 to 0.5.
    float** planes = vorbis_analysis_buffer(&dsp_, frames);
    for (int i = 0; i < frames; ++i) {
      for (int channel = 0; channel < info_.channels; ++channel) {
        planes[channel][i] = *samples++ / 32768.0f;
      }
    }
    vorbis_analysis_wrote(&dsp_, frames);
    // Blocks do not line up with calls, so one call can give none or several. After a count of 0,
    // the last block carries the end-of-stream mark, which makes pageout release what is still
    // held back.
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      ogg_packet packet;
      vorbis_analysis(&block_, &packet);
      ogg_stream_packetin(&stream_, &packet);
      WritePages(ogg_stream_pageout);
    }
  }

  const Bytes& GetBytes() const { return out_.GetBytes(); }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&dsp_, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    vorbis_comment_clear(&comment);
    // Flushing, rather than waiting for a full page, makes the audio start on a page of its own,
    // as Ogg Vorbis requires.
    WritePages(ogg_stream_flush);
  }

  void WritePages(int (*takePage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; takePage(&stream_, &page) != 0;) {
      out_.Append({page.header, size_t(page.header_len)});
      out_.Append({page.body, size_t(page.body_len)});
    }
  }

  vorbis_info info_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
  ByteWriter out_;
};

void WriteWaveHeaders(ByteWriter& out, const SoundClip& clip, uint32_t dataBytes) {
  constexpr uint32_t kFormatBytes = 16;
  // The RIFF size leaves out its own first 8 bytes. What remains before the samples is 36 bytes,
  // so 1000 bytes of samples give 1036.
  constexpr uint32_t kRiffBytesBeforeData = 20 + kFormatBytes;
  const int frameBytes = clip.channels * 2;
  out.Append(AsBytes("RIFF"));
  out.Write(kRiffBytesBeforeData + dataBytes);
  out.Append(AsBytes("WAVEfmt "));
  out.Write(kFormatBytes);
  out.Write<uint16_t>(1);  // Plain samples.
  out.Write<uint16_t>(clip.channels);
  out.Write<uint32_t>(clip.sampleRate);
  out.Write<uint32_t>(clip.sampleRate * frameBytes);
  out.Write<uint16_t>(frameBytes);
  out.Write<uint16_t>(16);
  out.Append(AsBytes("data"));
  out.Write(dataBytes);
}

struct VoicePack {
  ByteWriter index;
  ByteWriter data;

  // Must run before the voice's bytes are appended, because the data size at that moment is the
  // voice's offset. If the first voice has 100 bytes, the offsets are 0 and 100.
  void AddRecord(std::string_view name) {
    assert(name.size() <= kPackNameBytes);
    index.Append(AsBytes(name));
    index.AppendZeros(kPackNameBytes - name.size());
    index.Write<uint32_t>(data.GetSize());
  }
};

}  // namespace

SoundClip MakeTone(double hertz, int ms, int channels, int sampleRate, int amplitude) {
  SoundClip clip{channels, sampleRate};
  // Counts in 64 bits, since the product passes the 32-bit range at 22050 Hz after about 97
  // seconds. At that rate, 100 ms give 2205 frames.
  for (int64_t i = 0; i < int64_t{sampleRate} * ms / 1000; ++i) {
    const double phase = 2 * std::numbers::pi * hertz * i / sampleRate;
    clip.samples.insert(clip.samples.end(), channels, int16_t(amplitude * std::sin(phase)));
  }
  return clip;
}

Bytes EncodeOggVorbis(const SoundClip& clip) {
  constexpr int kFramesAtOnce = 4096;
  VorbisEncoder encoder(clip.channels, clip.sampleRate);
  for (int frame = 0; frame < clip.GetFrameCount(); frame += kFramesAtOnce) {
    // The last piece takes what is left: 10000 frames go in as 4096, 4096 and 1808.
    encoder.Encode(&clip.samples[size_t(frame) * clip.channels],
                   std::min(kFramesAtOnce, clip.GetFrameCount() - frame));
  }
  encoder.Encode(nullptr, 0);
  return encoder.GetBytes();
}

Bytes EncodeVaw(const SoundClip& clip, VawBody body) {
  const ByteView pcm(reinterpret_cast<const uint8_t*>(clip.samples.data()),
                     clip.samples.size() * sizeof(int16_t));
  ByteWriter out;
  out.AppendZeros(kBodyTypeOffset);
  out.Write(body);
  // The body type takes one byte at offset 57, so six zeros fill up the header.
  out.AppendZeros(kHeaderBytes - out.GetSize());
  WriteWaveHeaders(out, clip, pcm.size());
  if (body == VawBody::kPlain) {
    out.Append(pcm);
  } else {
    out.Append(EncodeOggVorbis(clip));
  }
  return out.GetBytes();
}

Bytes EncodeWgq(const SoundClip& clip) {
  ByteWriter out;
  out.AppendZeros(kHeaderBytes);
  out.Append(EncodeOggVorbis(clip));
  return out.GetBytes();
}

void WriteVoicePacks(const FolderWriter& folder, const std::map<std::string, Bytes>& voices) {
  std::map<std::string, VoicePack> packs;
  for (const auto& [name, vaw] : voices) {
    // Names with the same first two letters share a pack: "mi001" and "mi002" both go to "mi". The
    // map hands them over sorted, so each index is in name order.
    VoicePack& pack = packs[name.substr(0, 2)];
    pack.AddRecord(name);
    pack.data.Append(vaw);
  }
  for (auto& [prefix, pack] : packs) {
    // The closing record has an empty name and the total size as its offset. With it, the last
    // voice ends where the next record begins, like the others.
    pack.AddRecord("");
    folder.Write("cdvaw\\" + prefix + ".vtb", pack.index.GetBytes());
    folder.Write("cdvaw\\" + prefix + ".vpk", pack.data.GetBytes());
  }
}

}  // namespace hextale
