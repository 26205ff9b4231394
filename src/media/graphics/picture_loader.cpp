#include "media/graphics/picture_loader.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "media/graphics/dwq_reader.h"
#include "media/graphics/picture.h"
#include "platform/file.h"
#include "platform/platform.h"

namespace hextale {

LoadResult PictureLoader::Load(std::string_view name, std::string_view folder, bool keepPalette,
                               CPicture& picture) {
  const PackEntry* entry = packs_.Find(name);
  ByteView contents;
  if (const auto pack = entry ? OpenFile(entry->dataFile) : nullptr) {
    contents = ReadPart(*pack, entry->begin, entry->end.value_or(pack->GetSize()));
  } else if (const auto loose = OpenFile(fmt::format("{}\\{}.dwq", folder, name))) {
    contents = ReadPart(*loose, 0, loose->GetSize());
  } else {
    DebugLine(fmt::format("picture not found: {}\\{}.dwq{}", folder, name,
                          entry ? ", nor the pack that lists it" : ""));
    return LoadResult::kMissing;
  }
  DwqReader reader(contents, name, jpeg_, picture);
  return reader.Read(keepPalette) ? LoadResult::kLoaded : LoadResult::kDamaged;
}

ByteView PictureLoader::ReadPart(const File& file, int64_t begin, int64_t end) {
  if (begin >= end || end > file.GetSize()) return {};
  // Only what the headers state is read, so a file that is far larger costs nothing.
  std::array<uint8_t, DwqReader::kHeadSize> head{};
  const size_t headSize =
      file.ReadAt(begin, std::span(head).first(std::min<int64_t>(head.size(), end - begin)));
  const size_t size = std::min(end - begin, DwqReader::GetExtent(std::span(head).first(headSize)));
  if (!readBuffer_.Reserve(size)) return {};
  return {readBuffer_.Get(), file.ReadAt(begin, {readBuffer_.Get(), size})};
}

}  // namespace hextale
