// The kingdom's soldiers: who they are, what they fight in, and how they look.
#pragma once

#include <span>

#include "sample/art/figure_design.h"
#include "sample/tactics/sample_ids.h"

namespace hextale {

struct SoldierDesign {
  sample_ids::Soldier soldier;
  sample_ids::UnitType unitType;
  art::FigureDesign look;  ///< Its name is the soldier's.
};

/// In the order of Soldier, one for each.
std::span<const SoldierDesign> GetSoldierDesigns();

}  // namespace hextale
