#pragma once

#include <string_view>

#include "media/graphics/jpeg_decoder.h"
#include "media/graphics/picture_packs.h"
#include "media/graphics/zeroed_buffer.h"

namespace hextale {

class CPicture;
class File;

enum class LoadResult {
  kLoaded,
  kMissing,  ///< The picture is untouched.
  kDamaged,  ///< The picture's contents mean nothing.
};

/// Finds a picture's file, in a pack or else loose, and decodes it. CPicture::Load is its user.
class PictureLoader {
 public:
  explicit PictureLoader(int packLevel) : packs_(packLevel) {}

  LoadResult Load(std::string_view name, std::string_view folder, bool keepPalette,
                  CPicture& picture);

 private:
  /// Names in a debug line the file that was looked for in vain.
  static void ReportMissing(std::string_view folder, std::string_view name, bool isPacked);
  /// Valid until the next call; empty when those bytes are not there.
  ByteView ReadPart(const File& file, int64_t begin, int64_t end);

  PicturePackSet packs_;
  CJpegDecoder jpeg_;
  ZeroedBuffer<uint8_t> readBuffer_;
};

/// That of the graphics system.
PictureLoader& GetPictureLoader();

}  // namespace hextale
