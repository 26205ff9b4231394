// What every transition shows, written pixel by pixel and independently of the code that draws it.
#pragma once

#include <optional>
#include <span>

#include "base/color.h"
#include "base/geometry.h"

namespace hextale {

/// The screen-sized window of a coded picture.
struct CodedWindow {
  int id;
  Point origin;

  Pixel operator()(int x, int y) const;
};

struct TransitionMoment {
  CodedWindow from;
  CodedWindow to;
  int64_t step;
  int64_t length;
  std::span<const int> draws;  ///< What the random generator is about to give.
};

/// The pixel strictly between the two ends; none where the formula does not vouch for it.
std::optional<Pixel> ExpectedTransitionPixel(int number, const TransitionMoment& moment, Point at);

}  // namespace hextale
