// Each steps file of this folder is a test that plays a fresh sample from a cold start.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "base/bytes.h"
#include "core/engine/common_game.h"
#include "core/save/saved_game.h"
#include "drive/player.h"
#include "drive/steps.h"
#include "media/graphics/screen.h"
#include "platform/headless/headless_platform.h"
#include "support/game_folder_doc.h"
#include "support/test_folder.h"

namespace hextale {
namespace {

namespace fs = std::filesystem;

/// A steps file with this line is also played with a full redraw forced in every frame, and must
/// present the very same pictures.
constexpr std::string_view kRedrawCheck = "# check: partial redraw";

constexpr int kFramesBetweenSaves = 25;

/// The build links the folder to beside the sample.
fs::path GetReplayFolder() { return GetBuildFolder() + "/replays"; }

std::vector<std::string> ReadLines(const fs::path& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

bool AsksForRedrawCheck(const fs::path& path) {
  return std::ranges::count(ReadLines(path), kRedrawCheck) > 0;
}

std::string GetFirstStep(const fs::path& path) {
  for (const std::string& line : ReadLines(path)) {
    if (!line.empty() && !line.starts_with('#')) return line;
  }
  return {};
}

/// A replay with which another one begins is not played a second time for its own sake.
std::vector<std::string> ListReplays() {
  std::set<fs::path> paths;
  std::set<std::string> firstSteps;
  for (const fs::path& path : fs::directory_iterator(GetReplayFolder())) {
    if (path.extension() != ".steps") continue;
    paths.insert(path);
    firstSteps.insert(GetFirstStep(path));
  }
  std::vector<std::string> names;
  for (const fs::path& path : paths) {
    const bool isPlayed = firstSteps.contains("include " + path.filename().string());
    if (!isPlayed || AsksForRedrawCheck(path)) names.push_back(path.stem());
  }
  return names;
}

size_t Hash(std::span<const Pixel> pixels) {
  const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
  return std::hash<std::string_view>()(bytes);
}

/// A game refuses to write what it would not load, so its checks must accept all that play leads
/// to.
void ExpectSavable(CCommonGame& game) {
  const int mode = game.GetCurrentMode();
  if (!IsTextMode(mode) || game.IsQuitting()) return;
  game.StoreSaveSnapshot();
  game.SetSavedTextMode(mode);
  const auto save = game.WriteSavedGame();
  EXPECT_TRUE(save && game.CanResume(*save)) << "no save is possible in the mode " << mode;
}

/// The game maker's map of a folder names every file that the game looks for.
void ExpectDocumented(const std::set<std::string>& names) {
  static const std::vector<std::regex> documented = ReadDocumentedFileNames();
  for (const std::string& name : names) {
    const bool found = std::ranges::any_of(
        documented, [&](const std::regex& pattern) { return std::regex_match(name, pattern); });
    EXPECT_TRUE(found) << name << " is not in the tables of docs/game-folder.md";
  }
}

void Play(const fs::path& path, const std::function<void(Player&)>& onFrame) {
  const TestFolder folder;
  folder.AddSample();
  fs::current_path(folder.GetRoot());  // Screenshots go away with the folder.
  HeadlessPlatform platform(folder.GetRoot());
  std::set<std::string> lookedFor;
  platform.onFileLookup = [&](const std::string& name) { lookedFor.insert(name); };
  {
    Player player;
    int frame = 0;
    player.onFrame = [&] {
      onFrame(player);
      if (++frame % kFramesBetweenSaves == 0) ExpectSavable(player.GetGame());
    };
    std::ostringstream printed;
    EXPECT_EQ(RunSteps(player, path, printed), "");
  }
  EXPECT_EQ(platform.boxes, std::vector<std::string>{});
  fs::current_path(GetBuildFolder());
  ExpectDocumented(lookedFor);
}

using Replay = testing::TestWithParam<std::string>;

TEST_P(Replay, PlaysWithoutABox) {
  const fs::path path = GetReplayFolder() / (GetParam() + ".steps");
  if (!AsksForRedrawCheck(path)) return Play(path, [](Player&) {});

  std::vector<size_t> partial, full;
  Play(path, [&](Player& player) { partial.push_back(Hash(player.GetPresented())); });
  Play(path, [&](Player& player) {
    full.push_back(Hash(player.GetPresented()));
    RequestFullRedraw();
  });
  const auto equalFrames = std::ranges::mismatch(partial, full).in1 - partial.begin();
  EXPECT_EQ(equalFrames, std::ssize(full)) << "the next frame is not what a full redraw gives";
}

INSTANTIATE_TEST_SUITE_P(Steps, Replay, testing::ValuesIn(ListReplays()), [](const auto& test) {
  std::string name = test.param;
  std::ranges::replace(name, '-', '_');
  return name;
});

}  // namespace
}  // namespace hextale
