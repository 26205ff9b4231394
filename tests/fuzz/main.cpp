// Usage: hextale-fuzz                                  lists the targets
//        hextale-fuzz --target=NAME CORPUS [-FLAG...]  adds the seeds to that folder, and fuzzes
//        hextale-fuzz --target=NAME FILE...            runs those inputs again
// The flags are libFuzzer's.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "fuzz/trial.h"

namespace hextale {
namespace {

constexpr std::string_view kTargetFlag = "--target=";

/// Made after the game's own statics, so that it ends before them.
Trial& GetTrial(const FuzzTarget* target = nullptr) {
  static Trial trial(*target);
  return trial;
}

void Initialize(std::span<char*> arguments) {
  const auto targets = GetFuzzTargets();
  const auto target = std::ranges::find_if(targets, [&](const FuzzTarget& candidate) {
    return arguments.size() > 2 && arguments[1] == fmt::format("{}{}", kTargetFlag, candidate.name);
  });
  if (target == targets.end()) {
    for (const FuzzTarget& known : targets) fmt::print("{}\n", known.name);
    std::exit(arguments.size() == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  const Trial& trial = GetTrial(&*target);
  if (!std::filesystem::is_directory(arguments[2])) return;
  for (const Bytes& seed : trial.GetSeeds()) {
    FolderWriter(arguments[2]).Write(fmt::format("seed{}", seed[0]), seed);
  }
}

}  // namespace
}  // namespace hextale

extern "C" {

size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

int LLVMFuzzerInitialize(int* argc, char*** argv) {
  hextale::Initialize({*argv, static_cast<size_t>(*argc)});
  return 0;
}

size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  if (seed % 3 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  hextale::DamageFields({data, size}, seed);
  return size;
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hextale::GetTrial().Run({data, size});
  return 0;
}
}
