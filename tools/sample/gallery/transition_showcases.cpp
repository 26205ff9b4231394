/*
 * Returns the rows for effects that lead to a second picture; the numbers of the side layers recur
 * among the arguments and must agree.
 */
#include "sample/gallery/showcase.h"

namespace hextale {

std::vector<Showcase> GetTransitionShowcases() {
  using enum ShowcaseArt;
  return {
      {kEffectTransition,
       "Transition",
       {20, kTransitionSpinningStarOpens, 13},
       kDay,
       {{13, kNight}}},
      {kEffectRuleWipe, "Rule wipe", {20, 13, 12, 4}, kDay, {{13, kNight}, {12, kRule}}},
      {kEffectRuleFade, "Rule fade", {20, 13, 12}, kDay, {{13, kNight}, {12, kRule}}},
  };
}

}  // namespace hextale
