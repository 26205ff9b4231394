#include "sample/gallery/showcase.h"

namespace hextale {

std::vector<Showcase> GetTransitionShowcases() {
  using enum ShowcaseArt;
  return {
      {59, "Transition", {20, 32, 13}, kDay, {{13, kNight}}},
      {60, "Rule wipe", {20, 13, 12, 4}, kDay, {{13, kNight}, {12, kRule}}},
      {101, "Rule fade", {20, 13, 12}, kDay, {{13, kNight}, {12, kRule}}},
  };
}

}  // namespace hextale
