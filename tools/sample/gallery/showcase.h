// The catalogue of how to show each effect at its best. The gallery, the contact sheets, the
// benchmarks and the sweep in the tests all stage effects from it, so a new effect needs one row.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "media/layers/effect_numbers.h"
#include "sample/gallery/showcase_art.h"

namespace hextale {

class FolderWriter;

/// A picture that an effect takes from another layer. That layer does not show it.
struct SidePicture {
  int layer;
  ShowcaseArt art;
};

struct Showcase {
  /// What lies under every showcase.
  static constexpr int kBackdropLayer = 0;
  static constexpr ShowcaseArt kBackdrop = ShowcaseArt::kNight;

  int number;
  std::string_view name;
  std::vector<int32_t> arguments;
  ShowcaseArt art = ShowcaseArt::kDay;  ///< Of the effect's own layer; see GetArtPosition.
  std::vector<SidePicture> sidePictures;
  int frames = 20;  ///< How long it is worth watching.
  Point glide;      ///< How far the layer moves meanwhile.
  /// Writes the files that the effect itself opens.
  void (*writeFiles)(const FolderWriter& folder) = nullptr;

  /// The layer that runs it: an opaque one for a plain scene, else a transparent one.
  int GetLayer() const { return art == ShowcaseArt::kDay || art == ShowcaseArt::kNight ? 1 : 4; }
};

/// The gallery has a menu for each, with room for four families.
enum class ShowcaseTheme { kLight, kMotion };

struct ShowcaseFamily {
  ShowcaseTheme theme;
  std::string_view title;
  std::vector<Showcase> (*getShowcases)();
};

std::span<const ShowcaseFamily> GetShowcaseFamilies();

/// All of them, by number.
std::vector<Showcase> GetShowcases();
/// For a number that is not in the catalogue, one without arguments.
Showcase FindShowcase(int number);

// One file for each family, listed in showcase.cpp.

// fades/
std::vector<Showcase> GetFadeShowcases();

// color/
std::vector<Showcase> GetColorShowcases();

// animation/
std::vector<Showcase> GetAnimationShowcases();
std::vector<Showcase> GetNoiseShowcases();

// geometry/
std::vector<Showcase> GetGeometryShowcases();

// waves/
std::vector<Showcase> GetWaveShowcases();

// particles/
std::vector<Showcase> GetParticleShowcases();

// transitions/
std::vector<Showcase> GetTransitionShowcases();

}  // namespace hextale
