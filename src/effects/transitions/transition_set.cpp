/*
 * Builds every numbered transition from one table and runs them by number. The constructor walks
 * the table in order, makes each pattern and sets its direction, so a transition's number is also
 * its index in both the table and the set. A compile-time check guards that order, and the lookups
 * rely on it. The set owns the patterns for as long as it lives, and also keeps random rows that
 * stay the same from one step to the next.
 */
#include "effects/transitions/transition_set.h"

#include <type_traits>

#include "base/random.h"
#include "effects/transitions/blend_patterns.h"
#include "effects/transitions/mask_shapes.h"
#include "effects/transitions/mask_wipes.h"
#include "effects/transitions/moving_patterns.h"
#include "effects/transitions/row_patterns.h"
#include "effects/transitions/shatter_pattern.h"

namespace hextale {
namespace {

// Turns a pattern and its constructor arguments into a plain function. All instances have the same
// signature, whatever the arguments, so the table can hold their addresses and stay constexpr.
template <typename Pattern, auto... kArguments>
std::unique_ptr<CTransition> Make(CTransitionSet& owner) {
  // A pattern whose constructor takes the set first gets it, so that it can reach what the set
  // shares, such as GetRandomRows. The others, for example CTransitionRowShift with its single
  // Drift, take the second branch. The choice has to be made with `if constexpr`, because the
  // branch that does not fit the constructor would not compile.
  if constexpr (std::is_constructible_v<Pattern, CTransitionSet&, decltype(kArguments)...>) {
    return std::make_unique<Pattern>(owner, kArguments...);
  } else {
    return std::make_unique<Pattern>(kArguments...);
  }
}

// One line of the table: what a transition is called, how it is made and which way it runs.
struct TransitionEntry {
  int number;  ///< Scripts and settings hold these.
  std::string_view name;
  // Called once per set, by its constructor. The set passed in is still being filled at that time,
  // so a pattern's constructor must not look up other transitions in it.
  std::unique_ptr<CTransition> (*make)(CTransitionSet& owner);
  // Goes to CTransition::SetReverse. Left out, the pattern runs forwards.
  bool reverse = false;
};

// Gives the last field of an entry a readable name in the table.
constexpr bool kReversed = true;

using enum PushDirection;
using enum StripOrientation;
using enum CTransitionCornerWipe::Corner;
using enum CTransitionDropBounce::Falling;
using enum CTransitionGrowFromCenter::Look;
using enum CTransitionSineWave::Fill;
using Drift = CTransitionRowShift::Drift;

// The position in the table is the number, so a new entry belongs where its constant puts it, and
// `kTransitionCount` must grow along with it. Many effects come in pairs that share a pattern and
// differ only in kReversed: at step 15 of 20, "Circle closes" draws the moment that "Circle opens"
// has at step 5, with the pictures exchanged. Hence "Wipe from the top right" uses the bottom left
// corner, backwards. The Drift values are written with their prefix because plain `kDown` and
// `kUp` already serve the slides and pushes.
constexpr TransitionEntry kTransitions[kTransitionCount] = {
    {kTransitionCrossFade, "Cross-fade", Make<CTransitionCrossFade>},
    {kTransitionUprightBlinds, "Upright blinds", Make<CTransitionCurtain>},
    {kTransitionLevelBlinds, "Level blinds", Make<CTransitionCurtainRows>},
    {kTransitionInterleavedRows, "Interleaved rows", Make<CTransitionInterleave>},
    {kTransitionDiagonalCover, "Diagonal cover", Make<CTransitionDiagonalCover>},
    {kTransitionDiagonalPush, "Diagonal push", Make<CTransitionDiagonalPush>},
    {kTransitionCircleOpens, "Circle opens", Make<CTransitionCircleWipe>},
    {kTransitionCircleCloses, "Circle closes", Make<CTransitionCircleWipe>, kReversed},
    {kTransitionBulgingCircle, "Bulging circle", Make<CTransitionCircleGrow>},
    {kTransitionClockHand, "Clock hand", Make<CTransitionClock>},
    {kTransitionSlideInFromTop, "Slide in from the top", Make<CTransitionSlide, kDown>},
    {kTransitionSlideInFromRight, "Slide in from the right", Make<CTransitionSlide, kLeft>},
    {kTransitionSlideInFromBottom, "Slide in from the bottom", Make<CTransitionSlide, kUp>},
    {kTransitionSlideInFromLeft, "Slide in from the left", Make<CTransitionSlide, kRight>},
    {kTransitionSlideOutToTop, "Slide out to the top", Make<CTransitionSlide, kDown>, kReversed},
    {kTransitionSlideOutToRight, "Slide out to the right", Make<CTransitionSlide, kLeft>,
     kReversed},
    {kTransitionSlideOutToBottom, "Slide out to the bottom", Make<CTransitionSlide, kUp>,
     kReversed},
    {kTransitionSlideOutToLeft, "Slide out to the left", Make<CTransitionSlide, kRight>, kReversed},
    {kTransitionShuttersClose, "Shutters close", Make<CTransitionSplitHalves, kRows>},
    {kTransitionDoorsClose, "Doors close", Make<CTransitionSplitHalves, kColumns>},
    {kTransitionShuttersOpen, "Shutters open", Make<CTransitionSplitHalves, kRows>, kReversed},
    {kTransitionDoorsOpen, "Doors open", Make<CTransitionSplitHalves, kColumns>, kReversed},
    {kTransitionSmear, "Smear", Make<CTransitionSmear>},
    {kTransitionDropInAndBounce, "Drop in and bounce", Make<CTransitionDropBounce, kNewPicture>},
    {kTransitionRaggedWipeRight, "Ragged wipe right", Make<CTransitionRaggedWipe, 0>},
    {kTransitionRaggedWipeLeft, "Ragged wipe left", Make<CTransitionRaggedWipe, 0>, kReversed},
    {kTransitionSineWave, "Sine wave", Make<CTransitionSineWave, kEdgePixel>},
    {kTransitionSineWaveOnBlack, "Sine wave on black", Make<CTransitionSineWave, kBlack>},
    {kTransitionStarOpens, "Star opens", Make<CTransitionPentagram>},
    {kTransitionStarCloses, "Star closes", Make<CTransitionPentagram>, kReversed},
    {kTransitionHeartOpens, "Heart opens", Make<CTransitionHeart>},
    {kTransitionHeartCloses, "Heart closes", Make<CTransitionHeart>, kReversed},
    {kTransitionSpinningStarOpens, "Spinning star opens", Make<CTransitionStar, 720>},
    {kTransitionSpinningStarCloses, "Spinning star closes", Make<CTransitionStar, 720>, kReversed},
    {kTransitionShatter, "Shatter", Make<CTransitionShatter>},
    {kTransitionShardsAssemble, "Shards assemble", Make<CTransitionShatter>, kReversed},
    {kTransitionWavyWipeRight, "Wavy wipe right", Make<CTransitionWavyWipe, 0>},
    {kTransitionWavyWipeLeft, "Wavy wipe left", Make<CTransitionWavyWipe, 0>, kReversed},
    {kTransitionMosaic, "Mosaic", Make<CTransitionMosaic>},
    {kTransitionRowDissolve, "Row dissolve", Make<CTransitionRowDissolve>},
    {kTransitionThroughLight, "Through light", Make<CTransitionAdd>},
    {kTransitionUnroll, "Unroll", Make<CTransitionRoll>},
    {kTransitionRowsScatterDown, "Rows scatter down", Make<CTransitionRowShift, Drift::kDown>},
    {kTransitionRowsGatherFromBelow, "Rows gather from below",
     Make<CTransitionRowShift, Drift::kDown>, kReversed},
    {kTransitionRowsScatterUp, "Rows scatter up", Make<CTransitionRowShift, Drift::kUp>},
    {kTransitionRowsGatherFromAbove, "Rows gather from above",
     Make<CTransitionRowShift, Drift::kUp>, kReversed},
    {kTransitionRowsScatterBothWays, "Rows scatter both ways",
     Make<CTransitionRowShift, Drift::kBothWays>},
    {kTransitionRowsGatherFromBothSides, "Rows gather from both sides",
     Make<CTransitionRowShift, Drift::kBothWays>, kReversed},
    {kTransitionRaggedWipeRightSoft, "Ragged wipe right, soft", Make<CTransitionRaggedWipe, 64>},
    {kTransitionRaggedWipeRightSofter, "Ragged wipe right, softer",
     Make<CTransitionRaggedWipe, 128>},
    {kTransitionRaggedWipeRightSoftest, "Ragged wipe right, softest",
     Make<CTransitionRaggedWipe, 256>},
    {kTransitionRaggedWipeLeftSoft, "Ragged wipe left, soft", Make<CTransitionRaggedWipe, 64>,
     kReversed},
    {kTransitionRaggedWipeLeftSofter, "Ragged wipe left, softer", Make<CTransitionRaggedWipe, 128>,
     kReversed},
    {kTransitionRaggedWipeLeftSoftest, "Ragged wipe left, softest",
     Make<CTransitionRaggedWipe, 256>, kReversed},
    {kTransitionWavyWipeRightSoft, "Wavy wipe right, soft", Make<CTransitionWavyWipe, 64>},
    {kTransitionWavyWipeRightSofter, "Wavy wipe right, softer", Make<CTransitionWavyWipe, 128>},
    {kTransitionWavyWipeRightSoftest, "Wavy wipe right, softest", Make<CTransitionWavyWipe, 256>},
    {kTransitionWavyWipeLeftSoft, "Wavy wipe left, soft", Make<CTransitionWavyWipe, 64>, kReversed},
    {kTransitionWavyWipeLeftSofter, "Wavy wipe left, softer", Make<CTransitionWavyWipe, 128>,
     kReversed},
    {kTransitionWavyWipeLeftSoftest, "Wavy wipe left, softest", Make<CTransitionWavyWipe, 256>,
     kReversed},
    {kTransitionThroughShadow, "Through shadow", Make<CTransitionMultiply>},
    {kTransitionPushDown, "Push down", Make<CTransitionPush, kDown>},
    {kTransitionPushLeft, "Push left", Make<CTransitionPush, kLeft>},
    {kTransitionPushUp, "Push up", Make<CTransitionPush, kUp>},
    {kTransitionPushRight, "Push right", Make<CTransitionPush, kRight>},
    {kTransitionWipeFromTopLeft, "Wipe from the top left", Make<CTransitionCornerWipe, kTopLeft>},
    {kTransitionWipeFromBottomLeft, "Wipe from the bottom left",
     Make<CTransitionCornerWipe, kBottomLeft>},
    {kTransitionWipeFromTopRight, "Wipe from the top right",
     Make<CTransitionCornerWipe, kBottomLeft>, kReversed},
    {kTransitionWipeFromBottomRight, "Wipe from the bottom right",
     Make<CTransitionCornerWipe, kTopLeft>, kReversed},
    {kTransitionTwoSpinningColumns, "2 spinning columns", Make<CTransitionStrips, 2, kColumns>},
    {kTransitionThreeSpinningColumns, "3 spinning columns", Make<CTransitionStrips, 3, kColumns>},
    {kTransitionFourSpinningColumns, "4 spinning columns", Make<CTransitionStrips, 4, kColumns>},
    {kTransitionFiveSpinningColumns, "5 spinning columns", Make<CTransitionStrips, 5, kColumns>},
    {kTransitionDropOutAndBounce, "Drop out and bounce", Make<CTransitionDropBounce, kOldPicture>},
    {kTransitionTwoSpinningRows, "2 spinning rows", Make<CTransitionStrips, 2, kRows>},
    {kTransitionThreeSpinningRows, "3 spinning rows", Make<CTransitionStrips, 3, kRows>},
    {kTransitionFourSpinningRows, "4 spinning rows", Make<CTransitionStrips, 4, kRows>},
    {kTransitionFiveSpinningRows, "5 spinning rows", Make<CTransitionStrips, 5, kRows>},
    {kTransitionTurningStarOpens, "Turning star opens", Make<CTransitionStar, 216>},
    {kTransitionTurningStarCloses, "Turning star closes", Make<CTransitionStar, 216>, kReversed},
    {kTransitionZoomThrough4, "Zoom through, 4 times", Make<CTransitionZoomThrough, 4>},
    {kTransitionZoomThrough8, "Zoom through, 8 times", Make<CTransitionZoomThrough, 8>},
    {kTransitionZoomThrough16, "Zoom through, 16 times", Make<CTransitionZoomThrough, 16>},
    {kTransitionZoomThrough32, "Zoom through, 32 times", Make<CTransitionZoomThrough, 32>},
    {kTransitionGrow, "Grow", Make<CTransitionGrowFromCenter, kSolid>},
    {kTransitionShrink, "Shrink", Make<CTransitionGrowFromCenter, kSolid>, kReversed},
    {kTransitionGrowAndFadeIn, "Grow and fade in", Make<CTransitionGrowFromCenter, kFading>},
    {kTransitionShrinkAndFadeOut, "Shrink and fade out", Make<CTransitionGrowFromCenter, kFading>,
     kReversed},
};

// Runs in the compiler only. It also catches a table that is too short: the entries left over are
// zeroed, so their number is 0 and does not match their position.
constexpr bool IsInNumberOrder() {
  for (int number = 0; number < kTransitionCount; ++number) {
    if (kTransitions[number].number != number) return false;
  }
  return true;
}
// GetTransitionName and GetTransition index without searching. If two lines changed places, a
// stored number would silently run another effect; here the build stops instead.
static_assert(IsInNumberOrder());

}  // namespace

// The name points into the constant table, so it stays valid without any set. A number outside the
// table gives an empty name rather than an error.
std::string_view GetTransitionName(int number) {
  return InRange(number, kTransitionCount) ? kTransitions[number].name : "";
}

// Makes all patterns at once, whether or not they are ever run, so creating a set is not free and
// one is best kept for reuse.
CTransitionSet::CTransitionSet() {
  for (const TransitionEntry& entry : kTransitions) {
    // Appending in table order is what makes `transitions_[number]` the right pattern. A pattern
    // that keeps the reference relies on this set staying where it is.
    transitions_.push_back(entry.make(*this));
    // The direction is set once, here. Run does not touch it again.
    transitions_.back()->SetReverse(entry.reverse);
  }
}

// The pointer remains the set's property and ends with it. Every call for a number returns the
// same object, so a caller that changes its direction changes it for later runs too. Callers must
// expect null for an unknown number.
CTransition* CTransitionSet::GetTransition(int number) {
  return InRange(number, kTransitionCount) ? transitions_[number].get() : nullptr;
}

// An unknown number leaves the screen as it is. Missing, too small or unsuitable pictures are
// dealt with later, in CTransition::Run.
void CTransitionSet::Run(int number, const CPicture* source, const CPicture* target, int step,
                         int length, Point sourceOffset, Point targetOffset) {
  if (CTransition* transition = GetTransition(number)) {
    transition->Run(source, target, step, length, sourceOffset, targetOffset);
  }
}

// Filled on the first call and then handed out unchanged, so a pattern that draws many steps finds
// the same values at each of them; with fresh numbers its shape would jump about, as the rows of
// CTransitionRowDissolve do on purpose. All patterns of a set that ask share these values.
std::span<const CTransitionSet::RandomRow> CTransitionSet::GetRandomRows() {
  // Once there is an entry for each screen row, the loop is skipped. The vector then no longer
  // grows, so spans handed out earlier stay valid while the set lives.
  while (randomRows_.size() < kScreenHeight) {
    // The values are stored just as Random returns them; bringing them into a range is left to the
    // user of the row. On a screen of 480 rows, the first call takes 960 numbers from the
    // generator.
    const int start = Random();
    const int end = Random();
    randomRows_.push_back({start, end});
  }
  return randomRows_;
}

}  // namespace hextale
