// A DWQ picture file is a DwqHeader, an image part and, for some types, a mask part.
//
// The image part is a JPEG stream or a bitmap: BitmapHeaders, a palette if it has 8 bits, and rows.
// Rows run from the top, whatever the sign of the height, and 24-bit pixels are red, green, blue.
// The mask part is a packed bitmap of the picture's size, whose palette gives the value as blue.
//
// A packed row is first XORed with the row above. Then each run of zeros is stored as a zero and a
// count; runs end with their row.
#pragma once

#include <array>
#include <cstdint>

namespace hextale {

/// Any other digit counts as kBitmap.
enum class DwqType : char {
  kBitmap = '0',
  kMaskedBitmap = '2',
  kMaskedPackedBitmap = '3',
  kJpeg = '5',
  kMaskedJpeg = '7',
};

/// The transparent border of a masked picture.
struct DwqMargins {
  int32_t top;
  int32_t left;
  int32_t right;
  int32_t bottom;
};

struct DwqHeader {
  static constexpr char kMarginsGiven = 'A';

  std::array<char, 16> label;
  DwqMargins margins;
  uint32_t imagePartSize;  ///< Counts only for JPEG streams and packed bitmaps.
  int32_t width;           ///< The image part has the last word on the size.
  int32_t height;
  std::array<char, 13> unused;
  DwqType type;
  char marginsFlag;
  std::array<char, 5> padding;
};
static_assert(sizeof(DwqHeader) == 64);

#pragma pack(push, 1)
struct BitmapHeaders {
  std::array<uint8_t, 14> fileHeader;
  uint32_t infoSize;
  int32_t width;
  int32_t height;
  uint16_t planes;
  uint16_t bitCount;
  std::array<uint8_t, 16> unused;
  uint32_t colorsUsed;  ///< 0 means 256.
  uint32_t colorsImportant;
};
#pragma pack(pop)
static_assert(sizeof(BitmapHeaders) == 54);

/// Plain rows are padded to a multiple of 4 bytes.
constexpr int64_t BitmapStride(int64_t width, int bitCount) {
  return (width * bitCount / 8 + 3) / 4 * 4;
}

}  // namespace hextale
