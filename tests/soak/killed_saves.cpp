#include "soak/killed_saves.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "core/engine/common_game.h"
#include "core/save/save_slot.h"
#include "drive/steps.h"
#include "fuzz/workbench.h"
#include "game/app/tactics_game.h"
#include "game/data/carry_over.h"
#include "game/data/file_names.h"
#include "platform/file.h"
#include "soak/watchdog.h"

namespace hextale {
namespace {

using RealClock = std::chrono::steady_clock;

/// The writes go round these, so each file is first created, unless it exists, and then replaced.
enum ProgressFile { kSystemFile, kFirstSlot, kSecondSlot, kCarryOver, kProgressFileCount };
constexpr int kWrites = 3 * kProgressFileCount;

/// The contents of each file that exists.
using Progress = std::array<std::optional<Bytes>, kProgressFileCount>;

std::string GetFileName(int file) {
  if (file == kSystemFile) return "sav\\sysfile.sav";
  return file == kCarryOver ? std::string(kCarryOverFile) : GetSavePath(file - kFirstSlot);
}

Progress ReadProgress() {
  Progress progress;
  for (int file = 0; file < kProgressFileCount; ++file) {
    progress[file] = ReadFile(GetFileName(file), std::numeric_limits<int64_t>::max());
  }
  return progress;
}

/// Each write stores something that none before it did.
bool Save(CCommonGame& game, int write) {
  game.SetVar(0, write);
  Tables().system.points = write;
  switch (const int file = write % kProgressFileCount) {
    case kSystemFile:
      game.SaveSystemFile();
      return true;
    case kCarryOver:
      return MergeSysDat();
    default:
      return CSaveSlot(game, {}, nullptr).Save(file - kFirstSlot);
  }
}

/// A copy of this process that saves the parked game over and over. Saving needs none of the
/// game's threads, which the copy does not have.
class SavingProcess {
 public:
  SavingProcess(CCommonGame& game, int writes) {
    int ends[2];
    if (pipe(ends) != 0 || (id_ = fork()) < 0) std::abort();
    if (id_ == 0) {
      for (int i = 0; write(ends[1], "", 1) == 1 && i < writes && Save(game, i);) ++i;
      _exit(0);
    }
    close(ends[1]);
    signs_ = ends[0];
  }
  ~SavingProcess() { close(signs_); }

  /// Waits until it has finished that many writes, or has ended. Gives how many it has finished.
  int AwaitWrites(int count) {
    for (char sign; finished_ < count && read(signs_, &sign, 1) == 1;) ++finished_;
    return finished_;
  }

  /// False when it had ended by itself.
  bool Kill() const {
    int status = 0;
    kill(id_, SIGKILL);
    waitpid(id_, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t id_ = 0;
  int signs_ = 0;  ///< It sends a byte when it begins, and one after each write.
  int finished_ = -1;
};

class KillRun {
 public:
  explicit KillRun(uint32_t seed) : dice_(seed) {}

  KillReport Run(int kills) {
    std::ostringstream printed;
    const std::string replay = GetBuildFolder() + "/replays/new-game.steps";
    report_.failure = RunSteps(bench_.Restart(), replay, printed);
    if (!report_.failure.empty()) return report_;
    bench_.GetGame().EnterSystemScreen(kModeSave, kModePrintMessage);
    RecordUndisturbedRun();
    while (report_.kills < kills && report_.failure.empty()) KillOnce();
    return report_;
  }

 private:
  void RecordUndisturbedRun() {
    expected_.push_back(ReadProgress());
    for (int writes = 1; writes <= kWrites; ++writes) {
      RestoreFiles();
      SavingProcess process(bench_.GetGame(), writes);
      process.AwaitWrites(writes - 1);
      const auto start = RealClock::now();
      process.AwaitWrites(writes);
      timeOfWrite_ += (RealClock::now() - start) / kWrites;
      process.Kill();
      expected_.push_back(ReadProgress());
      if (expected_[writes] == expected_[writes - 1]) report_.failure = "a write changes nothing";
    }
  }

  /// Temporary files stay, since the next write has to cope with them.
  void RestoreFiles() {
    watchdog_.Feed();
    for (int file = 0; file < kProgressFileCount; ++file) {
      const std::optional<Bytes>& contents = expected_.front()[file];
      const std::string name = GetFileName(file);
      contents ? bench_.folder.Write(name, *contents) : bench_.folder.Remove(name);
    }
  }

  void KillOnce() {
    RestoreFiles();
    SavingProcess process(bench_.GetGame(), kWrites);
    process.AwaitWrites(static_cast<int>(dice_() % kWrites));
    std::this_thread::sleep_for(timeOfWrite_ * (dice_() % 1000) / 1000);
    const bool killed = process.Kill();
    const int finished = process.AwaitWrites(kWrites);
    if (finished == kWrites) return;

    ++report_.kills;
    report_.killsWithinAWrite += FileExists(GetFileName(finished % kProgressFileCount) + ".tmp");
    const Progress found = ReadProgress();
    if (!killed) {
      report_.failure = fmt::format("write {} fails", finished);
    } else if (found != expected_[finished] && found != expected_[finished + 1]) {
      report_.failure = fmt::format("a kill in write {} leaves a damaged file", finished);
    }
  }

  const Watchdog watchdog_;
  Workbench bench_;
  std::mt19937 dice_;
  std::vector<Progress> expected_;  ///< After each number of writes.
  RealClock::duration timeOfWrite_{};
  KillReport report_;
};

}  // namespace

KillReport KillWhileSaving(int kills, uint32_t seed) { return KillRun(seed).Run(kills); }

}  // namespace hextale
