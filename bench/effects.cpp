// Every effect in the middle of its showcase, against a copy of the screen. With HEXTALE_BENCH_EACH
// set in the environment, the ratio of each goes to standard error.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "benchmark.h"
#include "effect_sheet/showcase_stage.h"

namespace hextale {
namespace {

double MeasureEffect(const Showcase& showcase) {
  const GraphicsBench bench;
  const auto layers = StartShowcase(showcase, bench.folder);
  for (int frame = 0; frame < showcase.frames / 2; ++frame) {
    DrawLayerFrame(*layers);
    EndLayerFrame(*layers);
  }
  layers->SetLayerEnabled(Showcase::kBackdropLayer, false);
  return TimeRatio([&] { DrawLayerFrame(*layers); }, ScreenCopy(), 0.05);
}

/// From the fastest to the slowest.
std::vector<double> MeasureAll() {
  std::vector<double> ratios;
  for (const Showcase& showcase : GetShowcases()) {
    ratios.push_back(MeasureEffect(showcase));
    if (std::getenv("HEXTALE_BENCH_EACH")) {
      fmt::print(stderr, "{:7.2f} {:3} {}\n", ratios.back(), showcase.number, showcase.name);
    }
  }
  std::ranges::sort(ratios);
  return ratios;
}

const Benchmark kSlowest("slowest-effect", 100, [] { return MeasureAll().back(); });
const Benchmark kMedian("median-effect", 12, [] {
  const std::vector<double> ratios = MeasureAll();
  return ratios[ratios.size() / 2];
});

}  // namespace
}  // namespace hextale
