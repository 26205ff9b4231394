/*
 * Walks a JPEG stream marker by marker, collects the frame and the tables, and at the first start
 * of scan hands the remaining bytes to DecodeJpegScan. What a frame says lives for one Decode
 * call, while the tables and the scratch buffer stay in State from call to call. A refusal is
 * returned before the picture is resized; after that the outcome is lack of memory, a full decode
 * or a cut-short one.
 */
#include "media/graphics/jpeg_decoder.h"

#include <optional>

#include "media/graphics/jpeg/scan.h"
#include "media/graphics/picture.h"

namespace hextale {
namespace {

enum class Marker : uint8_t {
  kBaselineFrame = 0xC0,
  kHuffmanTables = 0xC4,
  kStartOfImage = 0xD8,
  kEndOfImage = 0xD9,
  kStartOfScan = 0xDA,
  kQuantizers = 0xDB,
  kRestartInterval = 0xDD,
};

// All members are single bytes, so three of these map onto nine consecutive bytes of the segment
// without padding.
struct ComponentHeader {
  uint8_t id;
  uint8_t sampling;  ///< Across in the high four bits, down in the low ones.
  uint8_t quantizerId;
};

// JPEG words are big-endian: the bytes 01 02 load as 0x0201 on a little-endian machine and become
// 0x0102 = 258.
uint16_t ReadWord(ByteReader& reader) { return __builtin_bswap16(reader.Read<uint16_t>()); }

/// The end of the stream counts as the end of the image.
Marker FindMarker(ByteReader& stream) {
  for (uint8_t previous = 0; stream.Remaining() > 0;) {
    const auto byte = stream.Read<uint8_t>();
    // A 0xFF may repeat as fill and 0xFF 0x00 is no marker, so FF FF DB yields kQuantizers.
    if (previous == kJpegMarkerByte && byte != 0 && byte != kJpegMarkerByte) return Marker{byte};
    previous = byte;
  }
  return Marker::kEndOfImage;
}

std::optional<ByteReader> TakeSegment(ByteReader& stream) {
  const size_t length = ReadWord(stream);
  // The length counts its own two bytes; a smaller value would wrap around in the subtraction
  // below.
  if (length < sizeof(uint16_t)) return std::nullopt;
  const ByteView contents = stream.Take(length - sizeof(uint16_t));
  if (stream.Failed()) return std::nullopt;
  return ByteReader(contents);
}

bool ReadFrame(ByteReader& segment, JpegFrame& frame) {
  if (segment.Read<uint8_t>() != 8) return false;
  frame.size.h = ReadWord(segment);
  frame.size.w = ReadWord(segment);
  if (segment.Read<uint8_t>() != kJpegComponents) return false;
  const auto [luma, blue, red] = segment.Read<std::array<ComponentHeader, kJpegComponents>>();
  frame.sampling = {luma.sampling >> 4, luma.sampling & 15};
  frame.quantizerIds = {luma.quantizerId, blue.quantizerId, red.quantizerId};
  // ScanDecoder indexes the quantizer tables with these ids without a further check.
  for (const size_t id : frame.quantizerIds) {
    if (id >= std::tuple_size_v<decltype(JpegTables::quantizers)>) return false;
  }
  // RenderMcu handles just these luma layouts and expects one block of each chroma: 0x21 is 2 x 1,
  // while 0x12 is refused.
  return (luma.sampling == 0x11 || luma.sampling == 0x21 || luma.sampling == 0x22) &&
         blue.sampling == 0x11 && red.sampling == 0x11;
}

bool ReadHuffmanTables(ByteReader& segment, JpegTables& tables) {
  while (segment.Remaining() > 0) {
    const auto classAndId = segment.Read<uint8_t>();
    const int tableClass = classAndId >> 4;
    const int id = classAndId & 15;
    if (tableClass > 1 || id > 1) return false;
    if (!(tableClass == 0 ? tables.dc : tables.ac)[id].Read(segment)) return false;
  }
  return true;
}

bool ReadQuantizers(ByteReader& segment, JpegTables& tables) {
  while (segment.Remaining() > 0) {
    const auto precisionAndId = segment.Read<uint8_t>();
    const bool isWide = precisionAndId > 15;
    JpegQuantizers values;
    for (uint16_t& value : values) value = isWide ? ReadWord(segment) : segment.Read<uint8_t>();
    // Stored only when complete, so a segment that ends early leaves the older table as it was.
    if (segment.Failed()) return false;
    tables.quantizers[precisionAndId & 3] = values;
  }
  return true;
}

/// Takes in a segment that comes before the scan.
bool ReadSegment(Marker marker, ByteReader& segment, JpegFrame& frame, JpegTables& tables) {
  switch (marker) {
    case Marker::kBaselineFrame:
      return ReadFrame(segment, frame);
    case Marker::kHuffmanTables:
      return ReadHuffmanTables(segment, tables);
    case Marker::kQuantizers:
      return ReadQuantizers(segment, tables);
    case Marker::kRestartInterval:
      frame.restartInterval = ReadWord(segment);
      return !segment.Failed();
    // Segments of other kinds were already taken off the stream whole, so ignoring them is enough
    // to reach the next marker.
    default:
      return true;
  }
}

}  // namespace

struct CJpegDecoder::State {
  JpegTables tables;
  Bytes scratch;
};

CJpegDecoder::CJpegDecoder() : state_(std::make_unique<State>()) {}

CJpegDecoder::~CJpegDecoder() = default;

JpegResult CJpegDecoder::Decode(ByteView stream, CPicture& picture) {
  ByteReader reader(stream);
  JpegFrame frame;
  for (Marker marker; (marker = FindMarker(reader)) != Marker::kEndOfImage;) {
    // This marker carries no length, so TakeSegment would misread the bytes after it.
    if (marker == Marker::kStartOfImage) continue;
    std::optional<ByteReader> segment = TakeSegment(reader);
    if (!segment) return JpegResult::kRefused;
    if (marker == Marker::kStartOfScan) {
      return DecodeScan(*segment, reader.Take(reader.Remaining()), frame, picture);
    }
    if (!ReadSegment(marker, *segment, frame, state_->tables)) return JpegResult::kRefused;
  }
  return JpegResult::kRefused;
}

JpegResult CJpegDecoder::DecodeScan(ByteReader& header, ByteView data, const JpegFrame& frame,
                                    CPicture& picture) {
  // Without a baseline frame the size is still zero.
  if (header.Read<uint8_t>() != kJpegComponents || !CPicture::IsPossibleSize(frame.size) ||
      picture.IsPaletted()) {
    // Resize keeps a paletted picture paletted, so there would be no pixels to render into.
    return JpegResult::kRefused;
  }
  if (!picture.Resize(frame.size)) return JpegResult::kNoMemory;
  return DecodeJpegScan(data, frame, state_->tables, state_->scratch, picture)
             ? JpegResult::kDecoded
             : JpegResult::kCutShort;
}

}  // namespace hextale
