#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace hextale {

/// A decoded sample times 32767, truncated and clamped.
int16_t ToPcmSample(float sample);

/// Decodes an Ogg Vorbis stream to interleaved 16-bit samples, a block at a time. What is wrong
/// with a stream goes to the debug lines.
class VorbisDecoder {
 public:
  /// Fills the buffer with the stream's next bytes and gives their number; 0 at the end.
  using Source = std::function<size_t(std::span<uint8_t>)>;

  /// Reads the headers; null when they are not those of a Vorbis stream.
  static std::unique_ptr<VorbisDecoder> Open(Source source);
  ~VorbisDecoder();

  int GetChannels() const;

  /// The next samples, at most 4096 and valid until the next call; none at the end. Damaged pages
  /// are skipped.
  std::span<const int16_t> DecodeBlock();

 private:
  struct Codec;

  explicit VorbisDecoder(Source source);

  size_t Feed();
  bool ReadFirstHeader();
  bool ReadFurtherHeaders();
  bool ReadPage();
  bool DecodePacket();

  Source source_;
  std::unique_ptr<Codec> codec_;
  std::vector<int16_t> block_;
};

}  // namespace hextale
