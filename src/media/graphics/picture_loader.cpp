#include "media/graphics/picture_loader.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/text.h"
#include "media/graphics/dwq_reader.h"
#include "media/graphics/picture.h"
#include "platform/file.h"
#include "platform/platform.h"

namespace hextale {

namespace {

/// Whether the name's last whole character is a backslash: a trail byte may look like one.
bool EndsWithFolder(std::string_view name) {
  bool endsWithFolder = false;
  while (!name.empty()) {
    const size_t length = CharacterLength(name);
    endsWithFolder = name.substr(0, length) == "\\";
    name.remove_prefix(length);
  }
  return endsWithFolder;
}

}  // namespace

void PictureLoader::ReportMissing(std::string_view folder, std::string_view name, bool isPacked) {
  // A screen whose setting names no picture asks for its folder alone.
  if (name.empty() || EndsWithFolder(name)) {
    DebugLine(
        fmt::format("picture not found: a picture without a name in {}\\{}, where a "
                    "setting that names one is empty",
                    folder, name));
  } else {
    DebugLine(fmt::format("picture not found: {}\\{}.dwq{}", folder, name,
                          isPacked ? ", nor the pack that lists it" : ""));
  }
}

LoadResult PictureLoader::Load(std::string_view name, std::string_view folder, bool keepPalette,
                               CPicture& picture) {
  const PackEntry* entry = packs_.Find(name);
  ByteView contents;
  if (const auto pack = entry ? OpenFile(entry->dataFile) : nullptr) {
    contents = ReadPart(*pack, entry->begin, entry->end.value_or(pack->GetSize()));
  } else if (const auto loose = OpenFile(fmt::format("{}\\{}.dwq", folder, name))) {
    contents = ReadPart(*loose, 0, loose->GetSize());
  } else {
    ReportMissing(folder, name, entry != nullptr);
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
