// hextale-soak: the long runs of scripts/soak, apart from fuzzing. Each prints a line.

#include <fmt/core.h>

#include <cstdlib>
#include <set>

#include "base/text.h"
#include "soak/damaged_sample.h"
#include "soak/killed_saves.h"
#include "soak/random_play.h"

namespace hextale {
namespace {

constexpr char kUsage[] =
    "usage: hextale-soak play START SEED FRAMES | starts | kill COUNT | damage PATTERN | kinds\n";

// An empty failure means success. The result mirrors that, so a command can return it directly as
// its own outcome.
bool PrintVerdict(std::string_view figures, std::string_view failure) {
  fmt::print("{} {}{}\n", figures, failure.empty() ? "ok" : "FAILED: ", failure);
  return failure.empty();
}

// An unknown name is a failed verdict and nothing is played. The heap figures are shifted by 20
// bits, which rounds down to whole megabytes: 3,500,000 bytes print as 3.
bool Play(std::string_view name, int seed, int frames) {
  const StartingPoint* start = FindStartingPoint(name);
  if (!start) return PrintVerdict(name, "no such start");
  const PlayReport report = PlayAtRandom(*start, seed, frames);
  std::string modes;
  for (const auto& [mode, count] : report.framesByMode) modes += fmt::format(" {}:{}", mode, count);
  return PrintVerdict(fmt::format("{} seed {}: {} frames, {} restarts, heap {} then {} MB, modes{}",
                                  name, seed, report.frames, report.restarts,
                                  report.earlyHeap >> 20, report.lateHeap >> 20, modes),
                      report.failure);
}

bool Kill(int count) {
  // The fixed seed repeats the same draws in each run, though the moment of a kill still depends
  // on the clock.
  const KillReport report = KillWhileSaving(count, 1);
  return PrintVerdict(
      fmt::format("{} kills, {} within a write,", report.kills, report.killsWithinAWrite),
      report.failure);
}

bool PlayDamaged(const std::string& pattern) {
  const struct {
    Damage damage;
    const char* name;
  } cases[] = {{Damage::kMissing, "missing"},
               {Damage::kCutInHalf, "cut in half"},
               {Damage::kCutToNothing, "cut to nothing"},
               {Damage::kSwollen, "swollen"}};
  // Each damage gets a play of its own, and boxes do not fail it.
  for (const auto& [damage, name] : cases) {
    const DamageReport report = PlayDamagedSample(pattern, damage);
    // A pattern that matches nothing must not pass as a success, so the first play without a
    // damaged file ends the command.
    if (report.files == 0) return PrintVerdict(pattern, "no such file");
    fmt::print("{} {}: {} frames, {} boxes ok\n", pattern, name, report.frames,
               report.boxes.size());
    // The set prints each distinct message once, while the count above includes repeats: three
    // equal boxes count as 3 and print one line.
    for (const std::string& box : std::set(report.boxes.begin(), report.boxes.end())) {
      fmt::print(stderr, "  {}\n", box);
    }
    // The next play may end in a crash or an abort, which could lose buffered output, so the
    // finished line goes out first.
    std::fflush(stdout);
  }
  return true;
}

bool Run(const std::vector<std::string>& words) {
  // The size is compared first, so `words[0]` is read only when there is a word. An empty command
  // line, or a wrong number of arguments, falls through to the usage text and a failure.
  const auto is = [&](std::string_view command, size_t arguments) {
    return words.size() == arguments + 1 && words[0] == command;
  };
  if (is("play", 3)) return Play(words[1], ParseInt(words[2]), ParseInt(words[3]));
  if (is("kill", 1)) return Kill(ParseInt(words[1]));
  if (is("damage", 1)) return PlayDamaged(words[1]);
  if (is("starts", 0)) {
    for (const StartingPoint& start : GetStartingPoints()) fmt::print("{}\n", start.name);
    return true;
  }
  if (is("kinds", 0)) {
    for (const std::string& kind : ListFileKinds()) fmt::print("{}\n", kind);
    return true;
  }
  fmt::print(stderr, kUsage);
  return false;
}

}  // namespace
}  // namespace hextale

int main(int argc, char** argv) {
  // The program's own name is skipped, so the command is word 0.
  return hextale::Run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
}
