// A short pass over what scripts/soak fuzzes at length. A fault shows as a crash, a time-out or a
// sanitizer's report.

#include <gtest/gtest.h>

#include "fuzz/trial.h"

namespace hextale {
namespace {

using Reader = testing::TestWithParam<int>;

TEST_P(Reader, AcceptsSoundFilesAndSurvivesDamagedOnes) {
  const FuzzTarget& target = GetFuzzTargets()[GetParam()];
  Trial trial(target);
  const std::vector<Bytes>& seeds = trial.GetSeeds();
  for (int run = 0; run < target.quickRuns; ++run) {
    Bytes input = seeds[run % seeds.size()];
    if (run < std::ssize(seeds)) {
      EXPECT_TRUE(trial.Run(input)) << "seed " << run;
    }
    if (run % 8 == 7) input.resize(input.size() * run / target.quickRuns);
    DamageFields(input, run);
    trial.Run(input);
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Reader, testing::Range<int>(0, GetFuzzTargets().size()),
                         [](const auto& test) {
                           return std::string(GetFuzzTargets()[test.param].name);
                         });

}  // namespace
}  // namespace hextale
