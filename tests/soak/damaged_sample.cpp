#include "soak/damaged_sample.h"

#include <fnmatch.h>

#include <filesystem>
#include <set>

#include "drive/battle_player.h"
#include "fuzz/workbench.h"
#include "game/app/tactics_game.h"
#include "game/modes/game_mode_number.h"
#include "platform/keys.h"
#include "soak/monkey.h"
#include "soak/watchdog.h"

namespace hextale {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> ListFiles(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_directory()) files.push_back(entry.path().lexically_relative(root));
  }
  return files;
}

int DamageFiles(const TestFolder& folder, const std::string& pattern, Damage damage) {
  int count = 0;
  for (const std::string name : ListFiles(folder.GetRoot())) {
    if (fnmatch(pattern.c_str(), name.c_str(), 0) != 0) continue;
    ++count;
    Bytes contents = folder.Read(name);
    contents.resize(damage == Damage::kCutInHalf ? contents.size() / 2 : 0);
    damage == Damage::kMissing ? folder.Remove(name) : folder.Write(name, contents);
  }
  return count;
}

/// A way through the game that does not depend on any screen working.
class Tour {
 public:
  explicit Tour(Workbench& bench) : bench_(bench), player_(bench.Restart()) {
    player_.onFrame = [this] {
      watchdog_.Feed();
      ++frames_;
    };
  }

  /// Gives the number of frames.
  int Play() {
    ReadStory();
    for (const int screen : kScreens) Visit(screen);
    Fight();
    for (const int screen : {kModeUnitList, kModeBattleResult, kModeHeadquarters}) Visit(screen);
    bench_.Close();
    return frames_;
  }

 private:
  static constexpr int kScreens[] = {kModeBackLog,
                                     kModeSystemMenu,
                                     kModeSave,
                                     kModeLoad,
                                     kModeConfig,
                                     kModeSelectHeroin,
                                     kModeSelectPlace,
                                     kModeTitle,
                                     kModeOmake,
                                     kModeSelectCgChara,
                                     kModeSelectCg,
                                     kModePrintCg,
                                     kModeSelectSceneChara,
                                     kModeSelectScene,
                                     kModeListenBgm,
                                     kModeSelectMovie,
                                     kModePrintMovie,
                                     kModeMiniGame,
                                     kModeDestinationSelect};

  /// Starts the game again if it has quit or is in a nested level; false when it refuses to start.
  bool Resume() {
    if (!player_.IsRunning() || player_.GetGame().GetNestingLevel() > 0) player_.Restart();
    return player_.IsRunning();
  }

  void ReadStory() {
    constexpr int kChoices = 5;
    if (Resume()) bench_.ClickOn(3);
    if (!Resume()) return;
    player_.GetGame().StartNewGame();
    for (int choice = 0; choice < kChoices; ++choice) {
      bench_.ClickOn(3);
      player_.Key(kKeyF5);
      player_.Frames(3);
    }
    if (Resume()) player_.GetGame().EnterSystemScreen(kModeSystemMenu, kModePrintMessage);
  }

  void Visit(int screen) {
    constexpr int kFramesOnAScreen = 10;
    if (!Resume()) return;
    player_.GetGame().CreateMode(screen);
    bench_.Visit(screen);
    const int end = frames_ + kFramesOnAScreen;
    while (frames_ < end && player_.IsRunning()) monkey_.Act();
  }

  void Fight() {
    if (!Resume()) return;
    StartBattle(player_, 1, 1);
    bench_.Fight(60);
  }

  const Watchdog watchdog_;
  Workbench& bench_;
  Player& player_;
  Monkey monkey_{player_, 1};
  int frames_ = 0;
};

}  // namespace

std::vector<std::string> ListFileKinds() {
  const std::set<fs::path> foldersOfUniqueFiles = {"data", "init", "plm", "spt"};
  std::set<std::string> kinds = {"*"};
  for (const fs::path& file : ListFiles(GetBuildFolder() + "/sample")) {
    kinds.insert(file.parent_path() / ("*" + file.extension().string()));
    if (foldersOfUniqueFiles.contains(file.parent_path())) kinds.insert(file);
  }
  return {kinds.begin(), kinds.end()};
}

DamageReport PlayDamagedSample(const std::string& pattern, Damage damage) {
  Workbench bench;
  DamageReport report;
  report.files = DamageFiles(bench.folder, pattern, damage);
  if (pattern == "*" && damage == Damage::kMissing) {
    for (const auto& entry : fs::directory_iterator(bench.folder.GetRoot())) fs::remove_all(entry);
  }
  report.frames = Tour(bench).Play();
  report.boxes = bench.platform.boxes;
  return report;
}

}  // namespace hextale
