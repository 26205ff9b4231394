/*
 * Keeps a registry that benchmarks join from their constructor, and turns callables into times and
 * ratios. TimeRatio alternates between subject and peer, while TakeTurn lowers the best time of
 * each through Seconds, on a clock that never runs backwards.
 */
#include "benchmark.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <memory>

#include "media/graphics/picture.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kLeastTurns = 3;
/// The first run of a turn fills the caches for the others.
constexpr int kRunsPerTurn = 3;

// The local static is built on the first call, so global benchmarks in other source files can
// register in whatever order they are initialized.
std::vector<Benchmark>& Registry() {
  static std::vector<Benchmark> benchmarks;
  return benchmarks;
}

double SecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

void TakeTurn(const Work& work, double& bestSeconds) {
  for (int run = 0; run < kRunsPerTurn; ++run) bestSeconds = std::min(bestSeconds, Seconds(work));
}

}  // namespace

Benchmark::Benchmark(std::string name, double limit, std::function<double()> measure)
    : name(std::move(name)), limit(limit), measure(std::move(measure)) {
  Registry().push_back(*this);
}

const std::vector<Benchmark>& Benchmark::All() { return Registry(); }

double Seconds(const Work& work) {
  const auto start = Stopwatch::now();
  work();
  return SecondsSince(start);
}

double TimeRatio(const Work& subject, const Work& peer, double seconds) {
  double bestSubject = std::numeric_limits<double>::max();
  double bestPeer = bestSubject;
  const auto start = Stopwatch::now();
  // Three turns of three runs happen even when one turn outlasts `seconds`, so each side has at
  // least nine runs.
  for (int turn = 0; turn < kLeastTurns || SecondsSince(start) < seconds; ++turn) {
    TakeTurn(subject, bestSubject);
    TakeTurn(peer, bestPeer);
  }
  return bestSubject / bestPeer;
}

Work ScreenCopy() {
  const auto from = std::make_shared<CPicture>(kScreenSize);
  const auto to = std::make_shared<CPicture>(kScreenSize);
  // Capturing the shared pointers by value keeps both pictures alive as long as a copy of the work
  // exists.
  return [=] { std::memcpy(to->GetPixels(), from->GetPixels(), kScreenPixels * sizeof(Pixel)); };
}

}  // namespace hextale
