/*
 * Builds DWQ files from images and bundles named files into packs. EncodeDwq writes a header, then
 * the colours in the chosen encoding, then, for a masked picture, the mask as a packed 8-bit
 * bitmap. Paletted and packed pictures first pass through IndexedImage, which holds one byte per
 * pixel. A pack consists of two files, an index of names and offsets and the joined contents.
 */
#include "authoring/picture_writer.h"

#include <fmt/core.h>

#include <cstdlib>

#include "authoring/folder_writer.h"
#include "base/text.h"
#include "media/graphics/dwq_format.h"

namespace hextale {
namespace {

// The indices lie row after row without padding; the encoders add what their format needs.
struct IndexedImage {
  Size size;
  std::vector<Pixel> palette;
  Bytes indices;
};

IndexedImage IndexColors(const Image& image) {
  IndexedImage indexed{image.size};
  std::map<Pixel, size_t> known;
  for (const Pixel pixel : image.pixels) {
    // The map's size is taken before the insertion, so a new colour gets the next free number and
    // a known one keeps its own. Pixels A B A C give the palette A B C and the indices 0 1 0 2.
    const auto [entry, isNew] = known.try_emplace(pixel, known.size());
    if (isNew) indexed.palette.push_back(pixel);
    indexed.indices.push_back(static_cast<uint8_t>(entry->second));
  }
  // With more colours the indices above have wrapped round, so the result must not be used.
  if (indexed.palette.size() > 256) {
    fmt::print(stderr, "a paletted picture has {} colours\n", indexed.palette.size());
    std::exit(EXIT_FAILURE);
  }
  return indexed;
}

IndexedImage IndexMask(const Image& image) {
  IndexedImage indexed{image.size, {}, image.mask};
  // Fills up with opaque pixels, so an empty mask becomes a wholly opaque one, as kPacked needs.
  indexed.indices.resize(image.pixels.size(), 255);
  // A grey ramp in which the index equals the grey level, so mask values serve as indices
  // unchanged.
  for (int value = 0; value < 256; ++value)
    indexed.palette.push_back(ToPixel({value, value, value}));
  return indexed;
}

/// All that comes before a bitmap's rows. Without a palette it has 24 bits.
ByteWriter BeginBitmap(Size size, std::span<const Pixel> palette) {
  ByteWriter out;
  out.Write(BitmapHeaders{.fileHeader = {'B', 'M'},
                          .infoSize = 40,
                          .width = size.w,
                          .height = size.h,
                          .planes = 1,
                          .bitCount = static_cast<uint16_t>(palette.empty() ? 24 : 8),
                          .colorsUsed = static_cast<uint32_t>(palette.size())});
  for (const Pixel color : palette) out.Write(color);
  return out;
}

Bytes EncodeTrueColor(const Image& image) {
  ByteWriter out = BeginBitmap(image.size, {});
  // Bitmap rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and one of padding.
  // The loop below never touches the padding, which stays zero.
  Bytes row(BitmapStride(image.size.w, 24));
  const Pixel* pixel = image.pixels.data();
  for (int y = 0; y < image.size.h; ++y) {
    uint8_t* next = row.data();
    for (int x = 0; x < image.size.w; ++x) {
      const Rgb color = ToRgb(*pixel++);
      *next++ = color.r;
      *next++ = color.g;
      *next++ = color.b;
    }
    out.Append(row);
  }
  return out.GetBytes();
}

Bytes EncodePaletted(const IndexedImage& image) {
  const auto [width, height] = image.size;
  ByteWriter out = BeginBitmap(image.size, image.palette);
  for (int y = 0; y < height; ++y) {
    out.Append(ByteView(image.indices).subspan(y * width, width));
    out.AppendZeros(BitmapStride(width, 8) - width);
  }
  return out.GetBytes();
}

// Stores each byte XORed with the one above it. A zero, meaning no change, is followed by the
// length of the unchanged run, which counts that first byte too. The row 7 7 7 9 below 7 7 7 4
// gives 0 3 13.
void PackRow(ByteView row, ByteView above, Bytes& out) {
  for (size_t x = 0; x < row.size();) {
    out.push_back(row[x] ^ above[x]);
    if (row[x] != above[x]) {
      ++x;
      continue;
    }
    uint8_t run = 0;
    // The length has to fit a byte, so 300 unchanged bytes become 0 255 0 45. A run never crosses
    // into the next row.
    for (; x < row.size() && row[x] == above[x] && run < 255; ++x) ++run;
    out.push_back(run);
  }
}

Bytes EncodePacked(const IndexedImage& image) {
  Bytes out = BeginBitmap(image.size, image.palette).GetBytes();
  // The first row has none above it and is compared with zeros. Headers and palette stay unpacked,
  // and the rows get no padding.
  const Bytes zeros(image.size.w);
  ByteView above = zeros;
  for (int y = 0; y < image.size.h; ++y) {
    const ByteView row = ByteView(image.indices).subspan(y * image.size.w, image.size.w);
    PackRow(row, above, out);
    above = row;
  }
  return out;
}

Bytes EncodeImagePart(const Image& image, const DwqOptions& options) {
  switch (options.encoding) {
    case PictureEncoding::kPaletted:
      return EncodePaletted(IndexColors(image));
    case PictureEncoding::kPacked:
      return EncodePacked(IndexColors(image));
    case PictureEncoding::kJpeg:
      return EncodeJpeg(image, options.jpeg);
    default:
      return EncodeTrueColor(image);
  }
}

DwqType ChooseType(PictureEncoding encoding, bool hasMask) {
  // There is no packed type without a mask, which is why EncodeDwq adds one for this encoding.
  if (encoding == PictureEncoding::kPacked) return DwqType::kMaskedPackedBitmap;
  if (encoding == PictureEncoding::kJpeg) return hasMask ? DwqType::kMaskedJpeg : DwqType::kJpeg;
  return hasMask ? DwqType::kMaskedBitmap : DwqType::kBitmap;
}

}  // namespace

Image Image::Filled(Size size, Pixel color) {
  return {size, std::vector<Pixel>(size.w * size.h, color)};
}

Bytes EncodeDwq(const Image& image, const DwqOptions& options) {
  const bool hasMask = !image.mask.empty() || options.encoding == PictureEncoding::kPacked;
  const Bytes imagePart = EncodeImagePart(image, options);
  // The size of the image part tells where the mask begins, so the part is encoded before the
  // header.
  DwqHeader header{.imagePartSize = static_cast<uint32_t>(imagePart.size()),
                   .width = image.size.w,
                   .height = image.size.h,
                   .type = ChooseType(options.encoding, hasMask)};
  if (const Rect& bounds = options.bounds; !bounds.IsEmpty()) {
    header.marginsFlag = DwqHeader::kMarginsGiven;
    // Margins are distances from the picture's edges. In a picture of 100 by 80, bounds at (10, 5)
    // of 60 by 40 give top 5, left 10, right 30 and bottom 35.
    header.margins = {.top = bounds.y,
                      .left = bounds.x,
                      .right = image.size.w - bounds.x - bounds.w,
                      .bottom = image.size.h - bounds.y - bounds.h};
  }
  ByteWriter out;
  out.Write(header);
  out.Append(imagePart);
  if (hasMask) out.Append(EncodePacked(IndexMask(image)));
  return out.GetBytes();
}

void WritePicture(const FolderWriter& folder, std::string_view name, const Image& image,
                  const DwqOptions& options) {
  folder.Write(fmt::format("dwq\\{}.dwq", name), EncodeDwq(image, options));
}

void WritePicturePack(const FolderWriter& folder, std::string_view category, int number,
                      const std::map<std::string, Bytes>& files) {
  // The index is sorted by the bytes of game text.
  std::map<std::string, ByteView> sorted;
  // The views point into `files`; nothing is copied until the contents are appended below.
  for (const auto& [name, contents] : files) sorted[Cp932(name)] = contents;

  ByteWriter index, dataOffsets, names, data;
  index.Write(static_cast<uint32_t>(sorted.size()));
  for (const auto& [name, contents] : sorted) {
    // Offsets count from the start of the names and of the data file, not of the index. Names "a1"
    // and "b22" with contents of 10 and 20 bytes give name offsets 0 and 3 and data offsets 0 and
    // 10.
    index.Write(static_cast<uint32_t>(names.GetSize()));
    names.Append(AsBytes(name));
    names.AppendZeros(1);
    dataOffsets.Write(static_cast<uint32_t>(data.GetSize()));
    data.Append(contents);
  }
  // The order is count, name offsets, data offsets, names. Sizes of the contents are not stored.
  index.Append(dataOffsets.GetBytes());
  index.Append(names.GetBytes());
  folder.Write(fmt::format("dwq\\{}{}.gtb", category, number), index.GetBytes());
  folder.Write(fmt::format("dwq\\{}{}.gpk", category, number), data.GetBytes());
}

}  // namespace hextale
