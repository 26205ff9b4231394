// The two screens on which the town's chapter asks with whom to go, and where.
#pragma once

#include <span>
#include <string_view>

#include "sample/art/figures.h"
#include "sample/art/scenery.h"

namespace hextale {

class Sample;

// The variables that get the answers, counted from 1.
inline constexpr std::string_view kCompanionVariable = "companion";
inline constexpr std::string_view kPlaceVariable = "place";
/// It is the script that has to set this one to 1, or nobody and nowhere can be chosen.
inline constexpr std::string_view kTownOpenVariable = "townOpen";

struct TownPlace {
  std::string_view name;
  art::Scenery scenery;
  Point center;                   ///< On the map.
  std::string_view openVariable;  ///< The place can be chosen while this is not 0.
  std::string_view hostVariable;  ///< Who waits there: an art::Figure + 1, or 0.
};

/// The screen of the command "selectheroin".
void WriteCompanionScreen(Sample& sample, std::span<const art::Figure> companions);
/// The screen of the command "selectplace".
void WriteTownMap(Sample& sample, std::span<const TownPlace> places);

}  // namespace hextale
