// Makes the game's picture files and picture packs.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/color.h"
#include "base/geometry.h"

namespace hextale {

class FolderWriter;

struct Image {
  Size size;
  std::vector<Pixel> pixels;  ///< Row after row.
  std::vector<uint8_t> mask;  ///< Laid out alike, 255 being opaque; empty for none.

  static Image Filled(Size size, Pixel color);

  Pixel& At(int x, int y) { return pixels[y * size.w + x]; }
  Pixel At(int x, int y) const { return pixels[y * size.w + x]; }
};

enum class JpegSampling { k1x1, k2x1, k2x2 };

struct JpegOptions {
  int quality = 90;
  JpegSampling sampling = JpegSampling::k2x2;
  int restartInterval = 0;  ///< In MCUs; 0 for none.
};

/// A bare baseline JPEG stream of the image's pixels.
Bytes EncodeJpeg(const Image& image, const JpegOptions& options = {});

/// How a file stores its colours. With the presence of a mask this decides the DWQ type.
enum class PictureEncoding {
  kTrueColor,
  kPaletted,  ///< At most 256 colours, numbered in the order in which they appear.
  kPacked,    ///< The same, compressed. Always has a mask, opaque if the image has none.
  kJpeg,
};

struct DwqOptions {
  PictureEncoding encoding = PictureEncoding::kTrueColor;
  JpegOptions jpeg;
  /// The opaque bounding box to store with a mask; when empty, the game works it out.
  Rect bounds;
};

Bytes EncodeDwq(const Image& image, const DwqOptions& options = {});

/// Writes the loose file of the picture that the game knows as `name`, like "sys\\title".
void WritePicture(const FolderWriter& folder, std::string_view name, const Image& image,
                  const DwqOptions& options = {});

/// Writes pack `number` of a category ("ta", "bg", "ev", "sc", "sm" or "sys"). `files` holds DWQ
/// files by UTF-8 name, in lower case and without folder or extension.
void WritePicturePack(const FolderWriter& folder, std::string_view category, int number,
                      const std::map<std::string, Bytes>& files);

}  // namespace hextale
