#include "media/graphics/dwq_reader.h"

#include <algorithm>
#include <cstdlib>

#include "base/arithmetic.h"
#include "base/text.h"
#include "media/graphics/jpeg_decoder.h"
#include "media/graphics/picture.h"
#include "platform/platform.h"

namespace hextale {
namespace {

std::optional<Size> GetBitmapSize(const BitmapHeaders& headers) {
  const int64_t height = std::abs(int64_t{headers.height});
  if (headers.width <= 0 || height == 0 || headers.width * height > CPicture::kMaxPixels) return {};
  return Size{headers.width, static_cast<int32_t>(height)};
}

bool HasMask(DwqType type) {
  return type == DwqType::kMaskedBitmap || type == DwqType::kMaskedPackedBitmap ||
         type == DwqType::kMaskedJpeg;
}

/// The size of a plain bitmap's rows; none when they are refused, for their size or their depth.
std::optional<Size> GetPlainBitmapSize(const BitmapHeaders& headers) {
  if (headers.bitCount != 8 && headers.bitCount != 24) return {};
  return GetBitmapSize(headers);
}

/// The headers, the palette and the rows of a plain bitmap. Rows that are refused state nothing,
/// so they are not counted.
int64_t GetBitmapBlockSize(const BitmapHeaders& headers) {
  const auto size = GetPlainBitmapSize(headers);
  if (!size) return sizeof headers;
  const int64_t palette = headers.bitCount == 8 ? sizeof(DwqReader::Palette) : 0;
  return sizeof headers + palette + BitmapStride(size->w, headers.bitCount) * size->h;
}

/// Every part may have this much, whatever its picture's size.
constexpr int64_t kMinPartRoom = 3 << 20;

/// The headers, the palette and the packed rows of a mask or a packed bitmap. A packed row stores
/// each byte in one byte or a run of zeros in two, so its rows take less than twice their size.
int64_t GetMaxPackedPartSize(int64_t pixels) {
  return std::max(kMinPartRoom,
                  int64_t{sizeof(BitmapHeaders) + sizeof(DwqReader::Palette)} + 2 * pixels);
}

/// Applies one packed row to `row`, which holds the row above, and takes it from `packed`.
bool UnpackRow(ByteView& packed, std::span<uint8_t> row) {
  const uint8_t* next = packed.data();
  const uint8_t* const end = next + packed.size();
  size_t x = 0;
  while (x < row.size() && next != end) {
    if (const uint8_t difference = *next++) {
      row[x++] ^= difference;
    } else if (next != end) {
      x += *next++;
    }
  }
  packed = {next, end};
  return x == row.size();
}

/// Grows with the rows that are really there, so a false height costs no memory.
std::optional<Bytes> UnpackRows(ByteView packed, Size size) {
  Bytes rows;
  Bytes row(size.w);
  for (int y = 0; y < size.h; ++y) {
    if (!UnpackRow(packed, row)) return {};
    rows.insert(rows.end(), row.begin(), row.end());
  }
  return rows;
}

std::optional<Rect> BoundsFromMargins(const DwqMargins& margins, Size size) {
  const auto [top, left, right, bottom] = margins;
  if (!InRange(left, size.w + 1) || !InRange(right, size.w + 1) || !InRange(top, size.h + 1) ||
      !InRange(bottom, size.h + 1)) {
    return {};
  }
  return Rect{left, top, std::max(size.w - left - right, 0), std::max(size.h - top - bottom, 0)};
}

/// Leaves a little room around what is visible, and never trims the bottom.
Rect BoundsFromMask(const CPicture& picture) {
  const auto [width, height] = picture.GetSize();
  int firstRow = height;
  int firstColumn = width;
  int lastColumn = -1;
  for (int y = 0; y < height; ++y) {
    const uint8_t* mask = picture.GetMaskRow(y);
    // Only what lies outside the columns found so far can widen them.
    int x = 0;
    while (x < firstColumn && mask[x] == 0) ++x;
    firstColumn = x;
    x = width - 1;
    while (x > lastColumn && mask[x] == 0) --x;
    lastColumn = x;
    if (lastColumn >= 0) firstRow = std::min(firstRow, y);
  }
  const int top = std::max(firstRow - 1, 0);
  const int left = std::max(firstColumn - 1, 0);
  const int right = lastColumn >= width - 2 ? width : std::min(lastColumn + 3, width - 1);
  return {left, top, std::max(right - left, 0), height - top};
}

}  // namespace

bool DwqReader::Read(bool keepPalette) {
  DwqHeader header;
  if (!file_.Read(header)) return false;
  picture_.hasMask_ = picture_.fileHadMask_ = false;
  const auto readMask = [&] { return ReadMask() && SetBounds(header); };
  switch (header.type) {
    case DwqType::kMaskedBitmap:
      return ReadBitmap(keepPalette) && readMask();
    case DwqType::kMaskedPackedBitmap:
      return ReadPackedBitmap(file_.Take(header.imagePartSize), keepPalette) && readMask();
    case DwqType::kJpeg:
      return ReadJpeg(file_.Take(header.imagePartSize));
    case DwqType::kMaskedJpeg:
      return ReadJpeg(file_.Take(header.imagePartSize)) && readMask();
    default:
      return ReadBitmap(keepPalette);
  }
}

int64_t DwqReader::GetExtent(ByteView head) {
  ByteReader reader(head);
  const auto header = reader.Read<DwqHeader>();
  if (reader.Failed()) return head.size();
  const auto bitmap = reader.Read<BitmapHeaders>();  // Zero when the file ends before them.
  // Nor does a mask follow rows that are refused.
  const auto bitmapSize = GetPlainBitmapSize(bitmap);
  const int64_t bitmapPixels = bitmapSize ? int64_t{bitmapSize->w} * bitmapSize->h : 0;
  // Only a JPEG stream has no size but the header's; it is well under ten bytes a pixel.
  const int64_t statedPixels = std::clamp(int64_t{header.width} * std::abs(int64_t{header.height}),
                                          int64_t{0}, CPicture::kMaxPixels);
  const int64_t maxStream = std::max(kMinPartRoom, 10 * statedPixels);

  int64_t image = 0;
  int64_t pixels = bitmapPixels;
  switch (header.type) {
    case DwqType::kJpeg:
    case DwqType::kMaskedJpeg:
      image = std::min<int64_t>(header.imagePartSize, maxStream);
      pixels = statedPixels;
      break;
    case DwqType::kMaskedPackedBitmap:
      image = std::min<int64_t>(header.imagePartSize, GetMaxPackedPartSize(bitmapPixels));
      break;
    default:
      image = GetBitmapBlockSize(bitmap);
  }
  const int64_t mask = HasMask(header.type) ? GetMaxPackedPartSize(pixels) : 0;
  return int64_t{sizeof header} + image + mask;
}

bool DwqReader::ReadJpeg(ByteView stream) {
  if (picture_.IsPaletted()) picture_.Release();
  switch (jpeg_.Decode(stream, picture_)) {
    case JpegResult::kDecoded:
    case JpegResult::kCutShort:
      // A stream that breaks off in its scan still shows what came before, and its mask follows.
      return true;
    case JpegResult::kNoMemory:
      ReportNoMemory();
      return false;
    case JpegResult::kRefused:
      break;
  }
  return false;
}

bool DwqReader::ReadBitmap(bool keepPalette) {
  const auto headers = file_.Read<BitmapHeaders>();
  const auto size = GetPlainBitmapSize(headers);
  if (!size) return false;
  const bool hasPalette = headers.bitCount == 8;
  const auto palette = hasPalette ? ReadPalette(file_, headers) : Palette{};
  const size_t stride = BitmapStride(size->w, headers.bitCount);
  const ByteView rows = file_.Take(stride * size->h);
  if (!palette || file_.Failed()) return false;
  return hasPalette ? StoreIndices(*size, rows, stride, *palette, keepPalette)
                    : StoreColors(*size, rows, stride);
}

bool DwqReader::ReadPackedBitmap(ByteView part, bool keepPalette) {
  ByteReader reader(part);
  const auto headers = reader.Read<BitmapHeaders>();
  const auto size = GetBitmapSize(headers);
  const auto palette = ReadPalette(reader, headers);
  if (!size || !palette || headers.bitCount != 8) return false;
  const auto rows = UnpackRows(reader.Take(reader.Remaining()), *size);
  return rows && StoreIndices(*size, *rows, size->w, *palette, keepPalette);
}

bool DwqReader::ReadMask() {
  const auto headers = file_.Read<BitmapHeaders>();
  const auto palette = ReadPalette(file_, headers);
  if (!palette) return false;
  const auto rows = UnpackRows(file_.Take(file_.Remaining()), picture_.GetSize());
  if (!rows) return false;
  picture_.SetHasMask(true);
  picture_.fileHadMask_ = picture_.HasMask();
  // Without memory for the mask, the picture is still better than none.
  if (picture_.HasMask()) {
    std::ranges::transform(*rows, picture_.GetMask(),
                           [&](uint8_t index) { return static_cast<uint8_t>((*palette)[index]); });
  }
  return true;
}

bool DwqReader::SetBounds(const DwqHeader& header) {
  if (header.marginsFlag == DwqHeader::kMarginsGiven) {
    const auto bounds = BoundsFromMargins(header.margins, picture_.GetSize());
    if (!bounds) return false;
    picture_.bounds_ = *bounds;
  } else if (picture_.HasMask() && !picture_.IsPaletted()) {
    picture_.bounds_ = BoundsFromMask(picture_);
  }
  return true;
}

bool DwqReader::Allocate(Size size, bool paletted) {
  if (picture_.Allocate(size, paletted)) return true;
  ReportNoMemory();
  return false;
}

void DwqReader::ReportNoMemory() const {
  DebugLine(Cp932("LOADDWQ メモリ確保できません File:").append(name_) + "\n");
}

bool DwqReader::StoreColors(Size size, ByteView rows, size_t stride) {
  if (!Allocate(size, false)) return false;
  for (int y = 0; y < size.h; ++y) {
    const uint8_t* bytes = &rows[y * stride];
    Pixel* pixels = picture_.GetRow(y);
    for (int x = 0; x < size.w; ++x, bytes += 3) {
      pixels[x] = bytes[0] << 16 | bytes[1] << 8 | bytes[2];
    }
  }
  return true;
}

bool DwqReader::StoreIndices(Size size, ByteView rows, size_t stride, const Palette& palette,
                             bool keepPalette) {
  if (!Allocate(size, keepPalette)) return false;
  if (keepPalette) std::ranges::copy(palette, picture_.palette_.Get());
  for (int y = 0; y < size.h; ++y) {
    const ByteView row = rows.subspan(y * stride, size.w);
    if (keepPalette) {
      std::ranges::copy(row, picture_.indices_.Get() + y * size.w);
    } else {
      std::ranges::transform(row, picture_.GetRow(y),
                             [&](uint8_t index) { return palette[index]; });
    }
  }
  return true;
}

std::optional<DwqReader::Palette> DwqReader::ReadPalette(ByteReader& reader,
                                                         const BitmapHeaders& headers) {
  Palette palette{};
  const size_t count = headers.colorsUsed == 0 ? palette.size() : size_t{headers.colorsUsed};
  if (count > palette.size()) return {};
  // An entry is stored like a pixel, but its top byte may hold anything.
  for (size_t i = 0; i < count; ++i) palette[i] = reader.Read<Pixel>() & 0xFFFFFF;
  if (reader.Failed()) return {};
  return palette;
}

}  // namespace hextale
