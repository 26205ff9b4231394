#include <algorithm>

#include "benchmark.h"
#include "effects/transitions/transition_set.h"
#include "support/graphics_test.h"

namespace hextale {
namespace {

/// The cost of most patterns changes as they run, so each counts with its worst moment.
const Benchmark kSlowestTransition("slowest-transition", 30.0, [] {
  constexpr int kLength = 100;
  constexpr double kSecondsEach = 0.01;
  const GraphicsBench graphics;
  const CPicture source = RandomPicture(kScreenSize, 1);
  const CPicture target = RandomPicture(kScreenSize, 2);
  const Work peer = ScreenCopy();
  CTransitionSet set;
  double slowest = 0;
  for (int number = 0; number < kTransitionCount; ++number) {
    for (const int step : {1, 25, 50, 75, 99}) {
      const auto draw = [&] { set.Run(number, &source, &target, step, kLength); };
      slowest = std::max(slowest, TimeRatio(draw, peer, kSecondsEach));
    }
  }
  return slowest;
});

}  // namespace
}  // namespace hextale
