// Speed is stated as a ratio: our code's time against a peer's, both measured in the same run. Each
// topic is one source file in this folder, holding objects like
//
//   const Benchmark kFill("fill", 3.0, [] {
//     const GraphicsBench graphics;
//     return TimeRatio([] { FilterScreenFill({1, 2, 3}); }, ScreenCopy());
//   });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "media/graphics/graphics_system.h"
#include "platform/headless/headless_platform.h"
#include "support/test_folder.h"

namespace hextale {

/// Registers itself. Nothing is shared between two benchmarks: each sets up what it needs.
struct Benchmark {
  /// `name` has no blanks. `measure` gives the ratio, which is fine up to `limit`.
  Benchmark(std::string name, double limit, std::function<double()> measure);

  static const std::vector<Benchmark>& All();

  std::string name;
  double limit;
  std::function<double()> measure;
};

using Work = std::function<void()>;

/// How long one run takes.
double Seconds(const Work& work);

/// The subject's time divided by the peer's. They run in turns for about `seconds`, and each counts
/// with its best time, so that other load on the machine matters little.
double TimeRatio(const Work& subject, const Work& peer, double seconds = 0.4);

/// The usual peer: a memcpy of one screenful.
Work ScreenCopy();

/// What loading and drawing need: an empty game folder, a platform and a screen.
struct GraphicsBench {
  TestFolder folder;
  HeadlessPlatform platform{folder.GetRoot()};
  CGraphicsSystem graphics;
};

}  // namespace hextale
