#include "soak/damaged_sample.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "core/save/save_slot.h"
#include "core/save/saved_game.h"
#include "drive/battle_player.h"
#include "drive/steps.h"
#include "fuzz/workbench.h"
#include "game/app/tactics_game.h"
#include "game/data/carry_over.h"
#include "game/modes/game_mode_number.h"
#include "platform/file.h"
#include "platform/keys.h"
#include "soak/monkey.h"
#include "soak/watchdog.h"

namespace hextale {
namespace {

namespace fs = std::filesystem;

/// The sample brings none of the files that a game writes as it is played: the system file, the
/// save slots and the carry-over file. So a play that damages them makes them first.
constexpr int kSavedSlots = 2;
constexpr const char* kProgressKinds[] = {"sav/*.sav", "sysdat.hld"};
constexpr const char* kProgressFiles[] = {"sav/sysfile.sav", "sav/data0.sav", "sav/data1.sav",
                                          "sysdat.hld"};

bool NamesProgress(const std::string& pattern) {
  return pattern != "*" && std::ranges::any_of(kProgressFiles, [&](const char* name) {
           return fnmatch(pattern.c_str(), name, 0) == 0;
         });
}

/// Begins the story and keeps it in the slots, as a player who is called away does, and ends a
/// scenario the way the campaign does.
void LeaveProgress(Workbench& bench) {
  std::ostringstream printed;
  const std::string replay = GetBuildFolder() + "/replays/new-game.steps";
  if (!RunSteps(bench.Restart(), replay, printed).empty()) return;
  CCommonGame& game = bench.GetGame();
  game.EnterSystemScreen(kModeSave, kModePrintMessage);
  for (int slot = 0; slot < kSavedSlots; ++slot) CSaveSlot(game, {}, nullptr).Save(slot);
  game.SaveSystemFile();
  MergeSysDat();
  bench.Close();
}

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
    if (damage == Damage::kSwollen) {
      folder.Write(name, {});
      folder.Swell(name);
      continue;
    }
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
    LoadSaves();
    CarryOver();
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

  /// Loads each slot that holds a file, as the load screen does, and reads on from there.
  void LoadSaves() {
    for (int slot = 0; slot < kSavedSlots; ++slot) {
      if (!FileExists(GetSavePath(slot)) || !Resume()) continue;
      CCommonGame& game = player_.GetGame();
      if (CSaveSlot(game, {}, nullptr).Load(slot)) game.ResumeAfterLoad();
      bench_.ClickOn(3);
    }
  }

  /// What a campaign after an ending and a closed scenario do with the carry-over file.
  void CarryOver() {
    if (!Resume()) return;
    LoadSysDat();
    MergeSysDat();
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
  kinds.insert(std::begin(kProgressKinds), std::end(kProgressKinds));
  for (const fs::path& file : ListFiles(GetBuildFolder() + "/sample")) {
    kinds.insert(file.parent_path() / ("*" + file.extension().string()));
    if (foldersOfUniqueFiles.contains(file.parent_path())) kinds.insert(file);
  }
  return {kinds.begin(), kinds.end()};
}

DamageReport PlayDamagedSample(const std::string& pattern, Damage damage) {
  Workbench bench;
  DamageReport report;
  if (NamesProgress(pattern)) LeaveProgress(bench);
  report.files = DamageFiles(bench.folder, pattern, damage);
  if (pattern == "*" && damage == Damage::kMissing) {
    for (const auto& entry : fs::directory_iterator(bench.folder.GetRoot())) fs::remove_all(entry);
  }
  report.frames = Tour(bench).Play();
  report.boxes = bench.platform.boxes;
  return report;
}

}  // namespace hextale
