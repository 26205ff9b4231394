#pragma once

#include <memory>

#include "base/bytes.h"

namespace hextale {

class CPicture;

/// Decodes baseline JPEG streams of three components. It keeps its tables from one stream to the
/// next, for streams that bring none.
class CJpegDecoder {
 public:
  CJpegDecoder();
  ~CJpegDecoder();

  /// Resizes the picture, which must not be paletted, to the frame and fills its pixels. False for
  /// a stream that is damaged, unsupported or without a scan.
  [[nodiscard]] bool Decode(ByteView stream, CPicture& picture);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hextale
