#pragma once

#include "authoring/picture_writer.h"

namespace hextale {

/// The pictures that effects are shown on.
enum class ShowcaseArt {
  kNone,
  kDay,          ///< A screen-sized landscape.
  kNight,        ///< The same by night.
  kMaskedDay,    ///< kDay with a mask that fades out towards the corners.
  kRule,         ///< Screen-sized greys, from black in the middle to white in the corners.
  kFigure,       ///< 300 x 480 with a mask.
  kOtherFigure,  ///< The same in other colours and another pose.
  kKeyedFigure,  ///< kFigure on a colour key, without a mask.
  kCells,        ///< A growing star in 4 x 4 cells of 64 x 64, with a mask.
  kFog,          ///< Wisps of white that can be tiled, with a mask.
  kClearPane,    ///< Frosted glass whose mask hides all of it, for an effect to fill in.
};

/// Not for kNone.
Image DrawShowcaseArt(ShowcaseArt art);

/// Where a layer has that picture.
Point GetArtPosition(ShowcaseArt art);

}  // namespace hextale
