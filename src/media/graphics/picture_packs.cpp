#include "media/graphics/picture_packs.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "platform/file.h"
#include "platform/platform.h"

namespace hextale {
namespace {

struct Category {
  std::string_view name;
  std::string_view prefix;  ///< Of the names of its pictures. The first that fits counts.
};

constexpr Category kCategories[] = {{"ta", "ta"},      {"bg", "bg"},      {"ev", "ev"},
                                    {"sc", "sys\\sc"}, {"sm", "sys\\sm"}, {"sys", "sys"}};

/// Room for 60,000 pictures with long names, many times a pack's.
constexpr int64_t kMaxIndexSize = 16 << 20;

/// Keeps a mistyped setting from stalling the start.
constexpr int kMaxPackLevel = 10000;

struct NamedEntry {
  std::string name;
  PackEntry entry;
};

/// Empty for a damaged index.
std::vector<NamedEntry> ParseIndex(ByteView index, const std::string& dataFile) {
  ByteReader reader(index);
  const size_t count = reader.Read<uint32_t>();
  ByteReader nameOffsets(reader.Take(count * sizeof(uint32_t)));
  ByteReader dataOffsets(reader.Take(count * sizeof(uint32_t)));
  const std::string_view names = AsText(reader.Take(reader.Remaining()));
  if (reader.Failed()) return {};

  std::vector<NamedEntry> entries;
  for (size_t i = 0; i < count; ++i) {
    const size_t nameBegin = nameOffsets.Read<uint32_t>();
    const size_t nameEnd = names.find('\0', nameBegin);
    if (nameEnd == std::string_view::npos) return {};
    const int64_t begin = dataOffsets.Read<uint32_t>();
    if (!entries.empty()) entries.back().entry.end = begin;
    entries.push_back(
        {std::string(names.substr(nameBegin, nameEnd - nameBegin)), {dataFile, begin}});
  }
  return entries;
}

/// The name without its folders and in lower case. A trail byte is neither a backslash nor a
/// letter.
std::string SearchKey(std::string_view name) {
  std::string key;
  while (!name.empty()) {
    const std::string_view character = name.substr(0, CharacterLength(name));
    name.remove_prefix(character.size());
    if (character == "\\") {
      key.clear();
    } else if (character[0] >= 'A' && character[0] <= 'Z') {
      key += static_cast<char>(character[0] - 'A' + 'a');
    } else {
      key += character;
    }
  }
  return key;
}

}  // namespace

PicturePackSet::PicturePackSet(int packLevel) {
  for (const Category& category : kCategories) {
    Entries& entries = categories_.emplace_back();
    for (int number = 0; number < std::min(packLevel, kMaxPackLevel); ++number) {
      const std::string stem = fmt::format("dwq\\{}{}", category.name, number);
      const auto index = ReadFile(stem + ".gtb", kMaxIndexSize);
      if (!index) continue;
      for (auto& [name, entry] : ParseIndex(*index, stem + ".gpk"))
        entries[name] = std::move(entry);
    }
    // A pack beyond the level is never read, which looks like a missing one.
    const int passedOver = std::clamp(packLevel, 0, kMaxPackLevel);
    const std::string passedOverIndex = fmt::format("dwq\\{}{}.gtb", category.name, passedOver);
    if (FileExists(passedOverIndex)) {
      DebugLine(
          fmt::format("{} is not read, since dwqPackLevel in init\\game.xtx is {}: the packs "
                      "from 0 to dwqPackLevel - 1 are",
                      passedOverIndex, packLevel));
    }
  }
}

const PackEntry* PicturePackSet::Find(std::string_view name) const {
  for (size_t i = 0; i < categories_.size(); ++i) {
    const std::string_view prefix = kCategories[i].prefix;
    if (!EqualsIgnoringCase(name.substr(0, prefix.size()), prefix)) continue;
    const auto found = categories_[i].find(SearchKey(name));
    return found == categories_[i].end() ? nullptr : &found->second;
  }
  return nullptr;
}

}  // namespace hextale
