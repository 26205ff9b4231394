// Colour filters over the whole screen. None reports an update rectangle.
#pragma once

#include "base/color.h"

namespace hextale {

/// As a green or blue value: the same as the channel before it.
inline constexpr int kSameChannel = -1;
/// The same where -1 is a value of its own.
inline constexpr int kSameOffset = -9999;

/// Takes kSameChannel.
void FilterScreenFill(Rgb color);

/// screen x screenPercent + color x colorPercent, both clamped to 0..100, saturating at 0 and 255;
/// a colorPercent of -1 is the rest to 100. Takes kSameChannel.
void FilterScreenBlend(int screenPercent, Rgb color, int colorPercent = -1);

/// Scales each channel by its percentage, clamped to 0..100. Takes kSameChannel.
void FilterScreenScale(Rgb percents);

/// Adds a signed offset to each channel, saturating. Takes kSameOffset.
void FilterScreenAdd(Rgb offset);

void FilterScreenGrey();
void FilterScreenNegative();

}  // namespace hextale
