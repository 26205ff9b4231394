/*
 * Finds a voice by its name: the first two bytes choose the pack, the pack's index gives the byte
 * range, and the data file is opened for just that range. Indexes stay in memory once read, while
 * the data is read anew each time.
 */
#include "media/sound/sound_packs.h"

#include <fmt/core.h>

#include "media/sound/vaw_file.h"
#include "platform/file.h"

namespace hextale {
namespace {

constexpr size_t kPrefixLength = 2;
constexpr size_t kMaxPacks = 100;
/// An index of 350,000 voices of one speaker, many times what a game has.
constexpr int64_t kMaxIndexSize = 4 << 20;

std::optional<Bytes> ReadPackData(std::string_view prefix, uint32_t begin, uint32_t end) {
  const auto file = OpenFile(fmt::format("cdvaw\\{}.vpk", prefix));
  return file ? ReadVawFile(*file, begin, end) : std::nullopt;
}

}  // namespace

std::optional<Bytes> SoundPacks::Read(std::string_view name) {
  const std::string_view prefix = name.substr(0, kPrefixLength);
  const Index* index = LoadPackIndex(prefix);
  if (!index) return std::nullopt;
  const auto& entries = index->entries;
  // Stops before the last record, which has no successor to give an end. Written as i + 1, the
  // test also holds for an empty index.
  for (size_t i = 0; i + 1 < entries.size(); ++i) {
    if (EqualsIgnoringCase(entries[i].name.View(), name)) {
      return ReadPackData(prefix, entries[i].offset, entries[i + 1].offset);
    }
  }
  return std::nullopt;
}

const SoundPacks::Index* SoundPacks::LoadPackIndex(std::string_view prefix) {
  for (const Index& index : indexes_) {
    if (EqualsIgnoringCase(index.prefix, prefix)) return &index;
  }
  // Further packs are refused from here on, while those already loaded still work.
  if (indexes_.size() == kMaxPacks) return nullptr;
  const auto file = ReadFile(fmt::format("cdvaw\\{}.vtb", prefix), kMaxIndexSize);
  // A failure is not remembered, so the next request tries the file again.
  if (!file) return nullptr;

  // Adding an index may move the others, so a pointer returned earlier holds only until the next
  // pack is loaded.
  Index& index = indexes_.emplace_back(Index{std::string(prefix)});
  ByteReader reader(*file);
  for (SoundPackEntry entry{}; reader.Read(entry);) index.entries.push_back(entry);
  return &index;
}

}  // namespace hextale
