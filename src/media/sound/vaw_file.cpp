#include "media/sound/vaw_file.h"

#include <algorithm>
#include <array>
#include <span>

#include "media/sound/vorbis_decoder.h"

namespace hextale {
namespace {

constexpr char kPlainBody = '0';
constexpr char kUnsupportedBody = '1';  // Every other type is Ogg Vorbis.
constexpr uint16_t kPcmFormatTag = 1;

// Some encoders make the data a little longer than the RIFF size allows for.
constexpr int64_t kRiffSizeSlack = 8192;
constexpr uint32_t kMaxPcmBytes = 256 << 20;
/// Vorbis takes far less room than the samples it makes, but its headers may outweigh a click.
constexpr int64_t kOggHeaderRoom = 1 << 16;
/// Holds the headers, whatever the format chunk carries besides the format.
constexpr int64_t kHeadSize = 1 << 16;

struct VawHeader {
  std::array<char, 57> unused;
  char bodyType;
  std::array<char, 6> padding;
};
static_assert(sizeof(VawHeader) == 64);

struct ChunkHeader {
  std::array<char, 4> name;
  uint32_t size;
};

struct RiffHeader {
  ChunkHeader riff;
  std::array<char, 4> formType;
  ChunkHeader format;
};
static_assert(sizeof(RiffHeader) == 20);

struct WaveFormat {
  uint16_t tag;
  uint16_t channels;
  int32_t sampleRate;
  uint32_t bytesPerSecond;
  uint16_t blockAlign;
  uint16_t bitsPerSample;
};
static_assert(sizeof(WaveFormat) == 16);

std::optional<Bytes> DecodeOggBody(ByteView body, PcmFormat format, size_t size) {
  ByteReader reader(body);
  const auto decoder = VorbisDecoder::Open([&reader](std::span<uint8_t> buffer) {
    const ByteView chunk = reader.Take(std::min(buffer.size(), reader.Remaining()));
    std::ranges::copy(chunk, buffer.begin());
    return chunk.size();
  });
  if (!decoder || decoder->GetChannels() != format.channels || format.bitsPerSample != 16) {
    return std::nullopt;
  }

  Bytes pcm;
  pcm.reserve(size);
  while (pcm.size() < size) {
    const auto block = decoder->DecodeBlock();
    if (block.empty()) break;
    const auto* bytes = reinterpret_cast<const uint8_t*>(block.data());
    pcm.insert(pcm.end(), bytes, bytes + std::min(block.size_bytes(), size - pcm.size()));
  }
  if (pcm.empty()) return std::nullopt;
  pcm.resize(size);
  return pcm;
}

/// What the headers state of a sound that can be played; the body follows them.
struct VawHead {
  char bodyType;
  PcmFormat format;
  uint32_t bytesPerSecond;
  uint32_t pcmBytes;
};

/// Nothing unless the headers are whole and state a sound that can be played. Leaves `reader` at
/// the body.
std::optional<VawHead> ReadVawHead(ByteReader& reader) {
  const auto header = reader.Read<VawHeader>();
  const auto riff = reader.Read<RiffHeader>();
  const auto wave = ByteReader(reader.Take(riff.format.size)).Read<WaveFormat>();
  const auto data = reader.Read<ChunkHeader>();
  const PcmFormat format{wave.channels, wave.sampleRate, wave.bitsPerSample};
  if (reader.Failed() || wave.tag != kPcmFormatTag || !format.IsPlayable()) return std::nullopt;

  const int64_t riffBytes = int64_t{sizeof(RiffHeader)} + riff.format.size + data.size;
  if (data.size > kMaxPcmBytes || riffBytes > riff.riff.size + kRiffSizeSlack) return std::nullopt;
  if (header.bodyType == kUnsupportedBody) return std::nullopt;
  return VawHead{header.bodyType, format, wave.bytesPerSecond, data.size};
}

std::optional<Bytes> DecodeBody(char type, ByteView body, PcmFormat format, size_t size) {
  if (type != kPlainBody) return DecodeOggBody(body, format, size);
  if (body.size() < size) return std::nullopt;
  return Bytes(body.begin(), body.begin() + size);
}

/// How far a file with these first bytes can go: its body is the samples, or an Ogg stream that
/// makes them. A head that is damaged or refused leaves nothing more to read.
int64_t GetVawExtent(ByteView head) {
  ByteReader reader(head);
  const auto vaw = ReadVawHead(reader);
  if (!vaw) return head.size();
  const int64_t bodyStart = head.size() - reader.Remaining();
  return bodyStart + vaw->pcmBytes + kRiffSizeSlack + kOggHeaderRoom;
}

}  // namespace

std::optional<Bytes> ReadVawFile(const File& file, int64_t begin, int64_t end) {
  if (begin > end || end > file.GetSize()) return std::nullopt;
  Bytes bytes(std::min(end - begin, kHeadSize));
  if (file.ReadAt(begin, bytes) != bytes.size()) return std::nullopt;
  const size_t headSize = bytes.size();
  bytes.resize(std::min(end - begin, GetVawExtent(bytes)));
  // The head is in hand already; only what follows it is read.
  const size_t done = std::min(headSize, bytes.size());
  const auto rest = std::span(bytes).subspan(done);
  if (file.ReadAt(begin + done, rest) != rest.size()) return std::nullopt;
  return bytes;
}

std::optional<VawSound> DecodeVaw(ByteView file) {
  ByteReader reader(file);
  const auto vaw = ReadVawHead(reader);
  if (!vaw) return std::nullopt;
  auto pcm = DecodeBody(vaw->bodyType, reader.Take(reader.Remaining()), vaw->format, vaw->pcmBytes);
  if (!pcm) return std::nullopt;
  return VawSound{vaw->format, vaw->bytesPerSecond, std::move(*pcm)};
}

}  // namespace hextale
