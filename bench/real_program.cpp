// The real program as a process of its own, with SDL's dummy drivers. These figures are not ratios:
// each is in the unit that its name gives.

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "benchmark.h"
#include "core/engine/mode_number.h"
#include "game/modes/game_mode_number.h"
#include "sample/sample.h"
#include "sample/script_keys.h"

namespace hextale {
namespace {

using namespace std::chrono_literals;

/// Ends a program that never gets to where it is awaited.
constexpr int kLongestRunSeconds = 120;

class RealProgram {
 public:
  explicit RealProgram(const TestFolder& folder) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (pid_ = fork()) < 0) Fail("cannot be started");
    if (pid_ == 0) Become(folder.GetRoot(), ends[1]);
    close(ends[1]);
    debugLines_ = fdopen(ends[0], "r");
  }

  ~RealProgram() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    std::fclose(debugLines_);
  }

  void WaitForMode(int mode) {
    const std::string awaited = fmt::format("[mode={}]\n", mode);
    for (char line[256]; std::fgets(line, sizeof line, debugLines_);) {
      if (std::string_view(line).ends_with(awaited)) return;
    }
    Fail(fmt::format("did not reach the mode {}", mode));
  }

  /// Of all its threads.
  double GetProcessorSeconds() const {
    clockid_t clock;
    timespec time;
    if (clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &time) != 0) Fail("is gone");
    return time.tv_sec + time.tv_nsec / 1e9;
  }

  /// The resident memory, shared libraries included.
  double GetPeakMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", pid_));
    for (std::string word; status >> word;) {
      if (double kilobytes; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    Fail("is gone");
  }

 private:
  [[noreturn]] static void Become(const std::string& folder, int errorOutput) {
    const std::string program = GetBuildFolder() + "/bin/hextale";
    setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/1);
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
    setenv("HEXTALE_DEBUG", "1", /*overwrite=*/1);
    // With its lock in there, it runs beside a game that is being played.
    setenv("XDG_RUNTIME_DIR", folder.c_str(), /*overwrite=*/1);
    dup2(errorOutput, STDERR_FILENO);
    alarm(kLongestRunSeconds);
    if (chdir(folder.c_str()) == 0) execl(program.c_str(), "hextale", nullptr);
    _exit(EXIT_FAILURE);
  }

  [[noreturn]] static void Fail(std::string_view what) {
    fmt::print(stderr, "hextale {}\n", what);
    std::exit(EXIT_FAILURE);
  }

  pid_t pid_ = -1;
  std::FILE* debugLines_ = nullptr;
};

/// Nobody can click under the dummy drivers, so this goes straight into the story.
void AddSampleWithoutTitle(const TestFolder& folder) {
  folder.AddSample();
  folder.OverrideSettings("nothing", "startupJumpScriptFlag 1");
}

const Benchmark kFirstFrame("program-seconds-to-first-frame", 0.3, [] {
  const TestFolder folder;
  folder.AddSample();
  std::optional<RealProgram> program;
  // The logo takes over as soon as the first frame has been presented.
  return Seconds([&] { program.emplace(folder).WaitForMode(kModeLogo); });
});

const Benchmark kBattleMemory("program-peak-megabytes-in-battle", 150, [] {
  const TestFolder folder;
  AddSampleWithoutTitle(folder);
  folder.OverrideSettings("game", "frameTime 5");
  ScriptBuilder script;
  script.System(SystemCommandCode::kSetAutoMode, {1}).CallScript("campaign");
  folder.Write(fmt::format("spt\\{}.spt", kSystemScript), script.Build(kSampleScriptKeys));

  RealProgram program(folder);
  program.WaitForMode(kModeBattleTalk);
  std::this_thread::sleep_for(1s);
  return program.GetPeakMegabytes();
});

const Benchmark kWaitingMessage("program-percent-of-a-core-at-a-message", 2, [] {
  const TestFolder folder;
  AddSampleWithoutTitle(folder);
  RealProgram program(folder);
  program.WaitForMode(kModePrintMessage);
  std::this_thread::sleep_for(6s);  // The page writes itself out.

  const double before = program.GetProcessorSeconds();
  const double seconds = Seconds([] { std::this_thread::sleep_for(5s); });
  return 100 * (program.GetProcessorSeconds() - before) / seconds;
});

}  // namespace
}  // namespace hextale
