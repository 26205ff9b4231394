// hextale-bench [WORD...]: runs the benchmarks whose names hold one of the words, or else all, and
// prints `name ratio limit ok` or `name ratio limit SLOW` for each. Fails when any is slow.
#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "benchmark.h"

namespace hextale {
namespace {

/// A miss may be a busy moment of the machine, so it has to happen this often.
constexpr int kAttempts = 3;

bool IsChosen(const Benchmark& benchmark, std::span<char*> words) {
  return words.empty() || std::ranges::any_of(words, [&](const char* word) {
           return benchmark.name.find(word) != std::string::npos;
         });
}

bool Run(const Benchmark& benchmark) {
  double ratio = benchmark.measure();
  for (int attempt = 1; attempt < kAttempts && ratio > benchmark.limit; ++attempt) {
    ratio = benchmark.measure();
  }
  const bool ok = ratio <= benchmark.limit;
  fmt::print("{} {:.2f} {} {}\n", benchmark.name, ratio, benchmark.limit, ok ? "ok" : "SLOW");
  std::fflush(stdout);
  return ok;
}

}  // namespace
}  // namespace hextale

int main(int argc, char** argv) {
  bool allOk = true;
  for (const auto& benchmark : hextale::Benchmark::All()) {
    if (hextale::IsChosen(benchmark, {argv + 1, argv + argc})) allOk &= hextale::Run(benchmark);
  }
  return allOk ? 0 : 1;
}
