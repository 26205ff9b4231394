// The kinds of terrain and of map object.

#include <algorithm>

#include "sample/tactics/sample_ids.h"
#include "sample/tactics/tactics_sample.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace sample_ids;

struct TerrainDesign {
  Terrain terrain;
  std::string_view name;
  int16_t defence;  ///< For ground units.
  /// For heavy, wheeled, hovering and walking units. Fliers pay 1 everywhere.
  std::array<int16_t, kWinged> moveCost;
};

// River's {0, 0, 1, 3}, for example, is a cost of 1 for hovering and of 3 for walking units.
constexpr TerrainDesign kTerrainDesigns[] = {
    {kPlain, "Plain", 5, {1, 1, 1, 1}},          {kRoad, "Road", 0, {1, 1, 1, 1}},
    {kForest, "Forest", 25, {2, 3, 2, 2}},       {kHills, "Hills", 20, {2, 2, 2, 2}},
    {kPeaks, "Peaks", 40, {0, 0, 0, 0}},         {kRiver, "River", 0, {0, 0, 1, 3}},
    {kBridge, "Bridge", 0, {1, 1, 1, 1}},        {kLake, "Lake", 0, {0, 0, 1, 0}},
    {kTownGround, "Town", 25, {1, 1, 1, 1}},     {kCastleGround, "Castle", 40, {1, 1, 1, 1}},
    {kShrineGround, "Shrine", 15, {1, 1, 1, 1}},
};

// Bit n stands for move type n. The ground types are those below kWinged, so four of them give (1
// << 4) - 1 = 15.
constexpr uint32_t kGroundTypes = (1 << kWinged) - 1;
constexpr uint32_t kAllTypes = (1 << kMoveTypeCount) - 1;

// Fills in what all the categories here share: they can be captured and have a durability of 100.
// In supplyMask each move type has its bit, as in the two masks above.
stMapCategory MakeCategory(std::string_view name, Terrain ground, uint32_t supplyMask) {
  return {.name = Field(name),
          .kindOverride = ground,
          .durability = 100,
          .categoryFlags = kCategoryCapturable,
          .supplyMask = supplyMask};
}

}  // namespace

void AddTerrain(TacticsSample& tactics) {
  GameTables& tables = tactics.GetTables();
  for (const TerrainDesign& design : kTerrainDesigns) {
    stMapKind& kind = tables.mapKinds[design.terrain];
    kind.name = Field(design.name);
    // Stops short of kWinged, so the entries of fliers keep the value that they had.
    std::fill_n(kind.defence.begin(), kWinged, design.defence);
    // Has to come before the copy, which replaces only the ground types' entries and leaves the 1
    // for fliers.
    std::fill_n(kind.moveCost.begin(), kMoveTypeCount, 1);
    std::ranges::copy(design.moveCost, kind.moveCost.begin());
  }

  tables.categories[kCastle] = MakeCategory("Castle", kCastleGround, kAllTypes);
  // Adds to the flags from MakeCategory, so the castle stays capturable. It must follow the
  // assignment, which replaces the whole record.
  tables.categories[kCastle].categoryFlags |= kCategoryBase;
  tables.categories[kTown] = MakeCategory("Town", kTownGround, kGroundTypes);
  // Without the ground bits, those from kWinged up remain: the roost's mask is for fliers alone.
  tables.categories[kRoost] = MakeCategory("Roost", kTownGround, kAllTypes & ~kGroundTypes);
  tables.categories[kShrine] = MakeCategory("Shrine", kShrineGround, 0);
}

}  // namespace hextale
