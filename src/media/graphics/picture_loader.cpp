#include "media/graphics/picture_loader.h"

#include <fmt/core.h>

#include <algorithm>

#include "media/graphics/dwq_reader.h"
#include "media/graphics/picture.h"
#include "platform/file.h"

namespace hextale {
namespace {

/// More than the largest picture needs.
constexpr int64_t kMaxFileSize = 6 * CPicture::kMaxPixels;

}  // namespace

LoadResult PictureLoader::Load(std::string_view name, std::string_view folder, bool keepPalette,
                               CPicture& picture) {
  const PackEntry* entry = packs_.Find(name);
  ByteView contents;
  if (const auto pack = entry ? OpenFile(entry->dataFile) : nullptr) {
    contents = ReadPart(*pack, entry->begin, entry->end.value_or(pack->GetSize()));
  } else if (const auto loose = OpenFile(fmt::format("{}\\{}.dwq", folder, name))) {
    contents = ReadPart(*loose, 0, loose->GetSize());
  } else {
    return LoadResult::kMissing;
  }
  DwqReader reader(contents, name, jpeg_, picture);
  return reader.Read(keepPalette) ? LoadResult::kLoaded : LoadResult::kDamaged;
}

ByteView PictureLoader::ReadPart(const File& file, int64_t begin, int64_t end) {
  if (begin >= end || end > file.GetSize()) return {};
  const size_t size = std::min(end - begin, kMaxFileSize);
  if (!readBuffer_.Reserve(size)) return {};
  return {readBuffer_.Get(), file.ReadAt(begin, {readBuffer_.Get(), size})};
}

}  // namespace hextale
