/*
 * Works out how save files are made up from two settings lists. Which list wins depends on the
 * key: the game's for the version, the data file's for the header name and the extensions, with
 * the other list as fallback.
 */
#include "core/engine/save_state.h"

#include <fmt/core.h>

namespace hextale {
namespace {

constexpr int kMaxExtensions = 64;
constexpr int kMaxExtensionSize = 1 << 24;

int32_t ReadDataVersion(const CSettingsView& game, const CSettingsView& dataFile) {
  const auto part = [&](std::string_view key) { return game.GetInt(key, dataFile.GetInt(key)); };
  // Version 1.2.3 becomes 0x010203; each lower part has eight bits before it runs into the next.
  return part("highVersion") << 16 | part("middleVersion") << 8 | part("lowVersion");
}

std::vector<size_t> ReadExtensionSizes(const CSettingsView& game, const CSettingsView& dataFile) {
  const auto read = [&](std::string_view key, int limit) {
    return dataFile.GetInt(key, game.GetInt(key), 0, limit);
  };
  std::vector<size_t> sizes(read("extSaveDataNumber", kMaxExtensions));
  for (size_t i = 0; i < sizes.size(); ++i) {
    // Keys count from 1, so sizes[0] comes from extSaveDataSize1.
    sizes[i] = read(fmt::format("extSaveDataSize{}", i + 1), kMaxExtensionSize);
  }
  return sizes;
}

}  // namespace

SaveState::SaveState(const CSettingsView& game, const CSettingsView& dataFile)
    : slotLayout(dataFile),
      headerName(
          dataFile.GetString("saveHeaderName", game.GetString("saveHeaderName", "SAVEDATA"))),
      dataVersion(ReadDataVersion(game, dataFile)),
      extensionSizes(ReadExtensionSizes(game, dataFile)),
      savesSubModes(game.GetFlag("useExtClass")) {}

}  // namespace hextale
