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

template <typename Pattern, auto... kArguments>
std::unique_ptr<CTransition> Make(CTransitionSet& owner) {
  if constexpr (std::is_constructible_v<Pattern, CTransitionSet&, decltype(kArguments)...>) {
    return std::make_unique<Pattern>(owner, kArguments...);
  } else {
    return std::make_unique<Pattern>(kArguments...);
  }
}

struct TransitionEntry {
  int number;  ///< Scripts and settings hold these.
  std::string_view name;
  std::unique_ptr<CTransition> (*make)(CTransitionSet& owner);
  bool reverse = false;
};

constexpr bool kReversed = true;

using enum PushDirection;
using enum StripOrientation;
using enum CTransitionCornerWipe::Corner;
using enum CTransitionDropBounce::Falling;
using enum CTransitionGrowFromCenter::Look;
using enum CTransitionSineWave::Fill;
using Drift = CTransitionRowShift::Drift;

constexpr TransitionEntry kTransitions[kTransitionCount] = {
    {0, "Cross-fade", Make<CTransitionCrossFade>},
    {1, "Upright blinds", Make<CTransitionCurtain>},
    {2, "Level blinds", Make<CTransitionCurtainRows>},
    {3, "Interleaved rows", Make<CTransitionInterleave>},
    {4, "Diagonal cover", Make<CTransitionDiagonalCover>},
    {5, "Diagonal push", Make<CTransitionDiagonalPush>},
    {6, "Circle opens", Make<CTransitionCircleWipe>},
    {7, "Circle closes", Make<CTransitionCircleWipe>, kReversed},
    {8, "Bulging circle", Make<CTransitionCircleGrow>},
    {9, "Clock hand", Make<CTransitionClock>},
    {10, "Slide in from the top", Make<CTransitionSlide, kDown>},
    {11, "Slide in from the right", Make<CTransitionSlide, kLeft>},
    {12, "Slide in from the bottom", Make<CTransitionSlide, kUp>},
    {13, "Slide in from the left", Make<CTransitionSlide, kRight>},
    {14, "Slide out to the top", Make<CTransitionSlide, kDown>, kReversed},
    {15, "Slide out to the right", Make<CTransitionSlide, kLeft>, kReversed},
    {16, "Slide out to the bottom", Make<CTransitionSlide, kUp>, kReversed},
    {17, "Slide out to the left", Make<CTransitionSlide, kRight>, kReversed},
    {18, "Shutters close", Make<CTransitionSplitHalves, kRows>},
    {19, "Doors close", Make<CTransitionSplitHalves, kColumns>},
    {20, "Shutters open", Make<CTransitionSplitHalves, kRows>, kReversed},
    {21, "Doors open", Make<CTransitionSplitHalves, kColumns>, kReversed},
    {22, "Smear", Make<CTransitionSmear>},
    {23, "Drop in and bounce", Make<CTransitionDropBounce, kNewPicture>},
    {24, "Ragged wipe right", Make<CTransitionRaggedWipe, 0>},
    {25, "Ragged wipe left", Make<CTransitionRaggedWipe, 0>, kReversed},
    {26, "Sine wave", Make<CTransitionSineWave, kEdgePixel>},
    {27, "Sine wave on black", Make<CTransitionSineWave, kBlack>},
    {28, "Star opens", Make<CTransitionPentagram>},
    {29, "Star closes", Make<CTransitionPentagram>, kReversed},
    {30, "Heart opens", Make<CTransitionHeart>},
    {31, "Heart closes", Make<CTransitionHeart>, kReversed},
    {32, "Spinning star opens", Make<CTransitionStar, 720>},
    {33, "Spinning star closes", Make<CTransitionStar, 720>, kReversed},
    {34, "Shatter", Make<CTransitionShatter>},
    {35, "Shards assemble", Make<CTransitionShatter>, kReversed},
    {36, "Wavy wipe right", Make<CTransitionWavyWipe, 0>},
    {37, "Wavy wipe left", Make<CTransitionWavyWipe, 0>, kReversed},
    {38, "Mosaic", Make<CTransitionMosaic>},
    {39, "Row dissolve", Make<CTransitionRowDissolve>},
    {40, "Through light", Make<CTransitionAdd>},
    {41, "Unroll", Make<CTransitionRoll>},
    {42, "Rows scatter down", Make<CTransitionRowShift, Drift::kDown>},
    {43, "Rows gather from below", Make<CTransitionRowShift, Drift::kDown>, kReversed},
    {44, "Rows scatter up", Make<CTransitionRowShift, Drift::kUp>},
    {45, "Rows gather from above", Make<CTransitionRowShift, Drift::kUp>, kReversed},
    {46, "Rows scatter both ways", Make<CTransitionRowShift, Drift::kBothWays>},
    {47, "Rows gather from both sides", Make<CTransitionRowShift, Drift::kBothWays>, kReversed},
    {48, "Ragged wipe right, soft", Make<CTransitionRaggedWipe, 64>},
    {49, "Ragged wipe right, softer", Make<CTransitionRaggedWipe, 128>},
    {50, "Ragged wipe right, softest", Make<CTransitionRaggedWipe, 256>},
    {51, "Ragged wipe left, soft", Make<CTransitionRaggedWipe, 64>, kReversed},
    {52, "Ragged wipe left, softer", Make<CTransitionRaggedWipe, 128>, kReversed},
    {53, "Ragged wipe left, softest", Make<CTransitionRaggedWipe, 256>, kReversed},
    {54, "Wavy wipe right, soft", Make<CTransitionWavyWipe, 64>},
    {55, "Wavy wipe right, softer", Make<CTransitionWavyWipe, 128>},
    {56, "Wavy wipe right, softest", Make<CTransitionWavyWipe, 256>},
    {57, "Wavy wipe left, soft", Make<CTransitionWavyWipe, 64>, kReversed},
    {58, "Wavy wipe left, softer", Make<CTransitionWavyWipe, 128>, kReversed},
    {59, "Wavy wipe left, softest", Make<CTransitionWavyWipe, 256>, kReversed},
    {60, "Through shadow", Make<CTransitionMultiply>},
    {61, "Push down", Make<CTransitionPush, kDown>},
    {62, "Push left", Make<CTransitionPush, kLeft>},
    {63, "Push up", Make<CTransitionPush, kUp>},
    {64, "Push right", Make<CTransitionPush, kRight>},
    {65, "Wipe from the top left", Make<CTransitionCornerWipe, kTopLeft>},
    {66, "Wipe from the bottom left", Make<CTransitionCornerWipe, kBottomLeft>},
    {67, "Wipe from the top right", Make<CTransitionCornerWipe, kBottomLeft>, kReversed},
    {68, "Wipe from the bottom right", Make<CTransitionCornerWipe, kTopLeft>, kReversed},
    {69, "2 spinning columns", Make<CTransitionStrips, 2, kColumns>},
    {70, "3 spinning columns", Make<CTransitionStrips, 3, kColumns>},
    {71, "4 spinning columns", Make<CTransitionStrips, 4, kColumns>},
    {72, "5 spinning columns", Make<CTransitionStrips, 5, kColumns>},
    {73, "Drop out and bounce", Make<CTransitionDropBounce, kOldPicture>},
    {74, "2 spinning rows", Make<CTransitionStrips, 2, kRows>},
    {75, "3 spinning rows", Make<CTransitionStrips, 3, kRows>},
    {76, "4 spinning rows", Make<CTransitionStrips, 4, kRows>},
    {77, "5 spinning rows", Make<CTransitionStrips, 5, kRows>},
    {78, "Turning star opens", Make<CTransitionStar, 216>},
    {79, "Turning star closes", Make<CTransitionStar, 216>, kReversed},
    {80, "Zoom through, 4 times", Make<CTransitionZoomThrough, 4>},
    {81, "Zoom through, 8 times", Make<CTransitionZoomThrough, 8>},
    {82, "Zoom through, 16 times", Make<CTransitionZoomThrough, 16>},
    {83, "Zoom through, 32 times", Make<CTransitionZoomThrough, 32>},
    {84, "Grow", Make<CTransitionGrowFromCenter, kSolid>},
    {85, "Shrink", Make<CTransitionGrowFromCenter, kSolid>, kReversed},
    {86, "Grow and fade in", Make<CTransitionGrowFromCenter, kFading>},
    {87, "Shrink and fade out", Make<CTransitionGrowFromCenter, kFading>, kReversed},
};

constexpr bool IsInNumberOrder() {
  for (int number = 0; number < kTransitionCount; ++number) {
    if (kTransitions[number].number != number) return false;
  }
  return true;
}
static_assert(IsInNumberOrder());

}  // namespace

std::string_view GetTransitionName(int number) {
  return InRange(number, kTransitionCount) ? kTransitions[number].name : "";
}

CTransitionSet::CTransitionSet() {
  for (const TransitionEntry& entry : kTransitions) {
    transitions_.push_back(entry.make(*this));
    transitions_.back()->SetReverse(entry.reverse);
  }
}

CTransition* CTransitionSet::GetTransition(int number) {
  return InRange(number, kTransitionCount) ? transitions_[number].get() : nullptr;
}

void CTransitionSet::Run(int number, const CPicture* source, const CPicture* target, int step,
                         int length, Point sourceOffset, Point targetOffset) {
  if (CTransition* transition = GetTransition(number)) {
    transition->Run(source, target, step, length, sourceOffset, targetOffset);
  }
}

std::span<const CTransitionSet::RandomRow> CTransitionSet::GetRandomRows() {
  while (randomRows_.size() < kScreenHeight) {
    const int start = Random();
    const int end = Random();
    randomRows_.push_back({start, end});
  }
  return randomRows_;
}

}  // namespace hextale
