#pragma once

#include <array>
#include <cstdint>

#include "base/bytes.h"
#include "base/geometry.h"
#include "media/graphics/jpeg/huffman.h"
#include "media/graphics/jpeg/mcu.h"

namespace hextale {

class CPicture;

inline constexpr int kJpegComponents = 3;
inline constexpr uint8_t kJpegMarkerByte = 0xFF;

/// In zig-zag order.
using JpegQuantizers = std::array<uint16_t, kJpegBlockSize>;

struct JpegTables {
  std::array<JpegQuantizers, 4> quantizers{};
  // Luma always uses the first of each pair and chroma the second.
  std::array<JpegHuffmanTable, 2> dc;
  std::array<JpegHuffmanTable, 2> ac;
};

/// What the segments before a scan say about it.
struct JpegFrame {
  Size size;
  Size sampling;
  std::array<int, kJpegComponents> quantizerIds{};
  int restartInterval = 0;  ///< In MCUs; 0 for none.
};

/// Decodes entropy-coded data into a picture of the frame's size. On failure the picture keeps the
/// tiles decoded so far, and the others are black. `scratch` is only kept by the caller so that it
/// is allocated once.
bool DecodeJpegScan(ByteView data, const JpegFrame& frame, const JpegTables& tables, Bytes& scratch,
                    CPicture& picture);

}  // namespace hextale
