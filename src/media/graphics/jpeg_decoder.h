#pragma once

#include <memory>

#include "base/bytes.h"

namespace hextale {

class CPicture;
struct JpegFrame;

/// How far a stream got.
enum class JpegResult {
  kDecoded,
  /// The scan broke off. The tiles before the break are decoded and the rest is black.
  kCutShort,
  /// Damaged before its scan, outside the supported kinds, or without a scan. The picture's
  /// contents mean nothing.
  kRefused,
  /// There was no memory for the picture's pixels.
  kNoMemory,
};

/// Decodes baseline JPEG streams of three components. It keeps its tables from one stream to the
/// next, for streams that bring none.
class CJpegDecoder {
 public:
  CJpegDecoder();
  ~CJpegDecoder();

  /// Resizes the picture, which must not be paletted, to the frame and fills its pixels.
  [[nodiscard]] JpegResult Decode(ByteView stream, CPicture& picture);

 private:
  struct State;

  /// Decodes the scan that follows its header, `data` up to the end of the stream.
  JpegResult DecodeScan(ByteReader& header, ByteView data, const JpegFrame& frame,
                        CPicture& picture);

  std::unique_ptr<State> state_;
};

}  // namespace hextale
