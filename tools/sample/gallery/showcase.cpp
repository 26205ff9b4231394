#include "sample/gallery/showcase.h"

#include <algorithm>

namespace hextale {
namespace {

constexpr std::vector<Showcase> (*kFamilies[])() = {
    // fades/
    GetFadeShowcases,

    // colour/
    GetColourShowcases,

    // animation/
    GetNoiseShowcases,

    // geometry/
    GetGeometryShowcases,

    // waves/
    GetWaveShowcases,

    // particles/
    GetParticleShowcases,

    // transitions/
    GetTransitionShowcases,
};

}  // namespace

std::vector<Showcase> GetShowcases() {
  std::vector<Showcase> all;
  for (const auto getFamily : kFamilies) {
    for (Showcase& showcase : getFamily()) all.push_back(std::move(showcase));
  }
  std::ranges::sort(all, {}, &Showcase::number);
  return all;
}

Showcase FindShowcase(int number) {
  const std::vector<Showcase> all = GetShowcases();
  const auto found = std::ranges::find(all, number, &Showcase::number);
  return found != all.end() ? *found : Showcase{number, "Unlisted"};
}

}  // namespace hextale
