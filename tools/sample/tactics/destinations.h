// Where the player can spend the evening before the campaign's great battle.
#pragma once

#include <string_view>

#include "sample/tactics/sample_ids.h"

namespace hextale {

struct SampleDestination {
  sample_ids::Character host;  ///< Also the button's row of the sheet.
  std::string_view place;
  int button;  ///< From 0.
};

inline constexpr SampleDestination kSampleDestinations[] = {
    {sample_ids::kElin, "in the map room", 3},
    {sample_ids::kWren, "up the old oak", 1},
    {sample_ids::kMaren, "on the tower", 5},
    {sample_ids::kBram, "in the bakery", 7},
};

}  // namespace hextale
