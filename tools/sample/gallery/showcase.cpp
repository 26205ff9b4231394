/*
 * Joins the families' tables into one catalogue. The gallery walks the families in the order given
 * here, while the other callers get all showcases sorted by number or look one up. Nothing is
 * cached: each call builds the rows anew.
 */
#include "sample/gallery/showcase.h"

#include <algorithm>

namespace hextale {
namespace {

using enum ShowcaseTheme;

constexpr ShowcaseFamily kFamilies[] = {
    {kLight, "Fades, fills and wipes", GetFadeShowcases},
    {kLight, "Colour", GetColorShowcases},
    {kLight, "Noise and glass", GetNoiseShowcases},
    {kLight, "From picture to picture", GetTransitionShowcases},
    {kMotion, "Animation", GetAnimationShowcases},
    {kMotion, "Zoom, scroll and shake", GetGeometryShowcases},
    {kMotion, "Waves", GetWaveShowcases},
    {kMotion, "Weather, lights and swarms", GetParticleShowcases},
};

}  // namespace

std::span<const ShowcaseFamily> GetShowcaseFamilies() { return kFamilies; }

std::vector<Showcase> GetShowcases() {
  std::vector<Showcase> all;
  for (const ShowcaseFamily& family : kFamilies) {
    for (Showcase& showcase : family.getShowcases()) all.push_back(std::move(showcase));
  }
  std::ranges::sort(all, {}, &Showcase::number);
  return all;
}

Showcase FindShowcase(int number) {
  const std::vector<Showcase> all = GetShowcases();
  const auto found = std::ranges::find(all, number, &Showcase::number);
  // Returns a copy, since the catalogue is local. An unknown number gets a row with the default
  // picture, kDay, and no arguments.
  return found != all.end() ? *found : Showcase{number, "Unlisted"};
}

}  // namespace hextale
