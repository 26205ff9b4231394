#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "base/color.h"
#include "base/geometry.h"
#include "media/graphics/dwq_format.h"

namespace hextale {

class CJpegDecoder;
class CPicture;

/// Decodes one DWQ file, trusting nothing in it.
class DwqReader {
 public:
  using Palette = std::array<Pixel, 256>;

  /// `name` is for diagnostics only.
  DwqReader(ByteView file, std::string_view name, CJpegDecoder& jpeg, CPicture& picture)
      : file_(file), name_(name), jpeg_(jpeg), picture_(picture) {}

  /// False for a damaged file, after which the picture's contents mean nothing.
  [[nodiscard]] bool Read(bool keepPalette);

  /// Takes the palette that follows `headers`. Nothing when it is too large or cut short.
  static std::optional<Palette> ReadPalette(ByteReader& reader, const BitmapHeaders& headers);

  /// What a file's first bytes must hold for GetExtent: its header and a bitmap's headers.
  static constexpr size_t kHeadSize = sizeof(DwqHeader) + sizeof(BitmapHeaders);
  /// The most bytes of a file that Read can use, as its first bytes state them. A file may be
  /// cut after them, so that those bytes are all that is read of one far larger than it states.
  static int64_t GetExtent(ByteView head);

 private:
  bool ReadJpeg(ByteView stream);
  bool ReadBitmap(bool keepPalette);
  bool ReadPackedBitmap(ByteView part, bool keepPalette);
  bool ReadMask();
  bool SetBounds(const DwqHeader& header);

  /// Reports on the debug channel when there is no memory for the pixels.
  bool Allocate(Size size, bool paletted);
  void ReportNoMemory() const;
  bool StoreColors(Size size, ByteView rows, size_t stride);
  bool StoreIndices(Size size, ByteView rows, size_t stride, const Palette& palette,
                    bool keepPalette);

  ByteReader file_;
  std::string_view name_;
  CJpegDecoder& jpeg_;
  CPicture& picture_;
};

}  // namespace hextale
