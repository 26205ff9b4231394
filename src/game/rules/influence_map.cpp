/*
 * Counts, node by node, the units of either side that can reach or hit it this turn, then sets the
 * enemies against our own cover. Build clears the layers, CountUnit adds one unit at a time, and
 * Combine comes last because it needs the full counts. A single move map is reused, so the search
 * for one unit overwrites that of the unit before.
 */
#include "game/rules/influence_map.h"

#include <algorithm>

#include "game/data/game_tables.h"

namespace hextale {
namespace {

/// A unit in greater need of repair threatens nobody.
constexpr int kMaxRepairNeed = 60;

// `entry` is 0 or 1, as it is also the second index into Layers.
struct Armament {
  int unitClass;
  int entry;
};

/// Enemies with one armament, and the two of our own that make up for them.
struct Danger {
  Armament enemy;
  Armament cover[2];
};

constexpr Danger kClass1Danger{{1, 0}, {{1, 0}, {5, 0}}};
constexpr Danger kClass2Danger{{2, 1}, {{1, 0}, {3, 0}}};
constexpr Danger kClass3Danger{{3, 0}, {{1, 0}, {5, 0}}};
constexpr Danger kClass4Danger{{4, 1}, {{2, 1}, {4, 1}}};
constexpr Danger kClass5Danger{{5, 0}, {{2, 1}, {4, 1}}};

/// What each of the classes 1 to 5 fears.
constexpr Danger kDangers[kUnitClassCount - 1][2] = {{kClass1Danger, kClass5Danger},
                                                     {kClass1Danger, kClass3Danger},
                                                     {kClass1Danger, kClass5Danger},
                                                     {kClass2Danger, kClass4Danger},
                                                     {kClass2Danger, kClass4Danger}};

}  // namespace

void CInfluenceMap::Build() { Build(Tables().system.side); }

void CInfluenceMap::Build(int side) {
  own_ = {};
  enemy_ = {};
  for (const stUnit& unit : Tables().battleUnits) {
    if (!unit.IsAvailable() || unit.GetRepairNeed() > kMaxRepairNeed) continue;
    CountUnit(unit, unit.IsSide(side) ? own_ : enemy_);
  }
  Combine();
}

void CInfluenceMap::CountUnit(const stUnit& unit, Layers& layers) {
  reach_.BuildOccupancy(unit);
  // BuildOccupancy puts the limit mode back to move points, so the explicit limit has to be chosen
  // after it.
  reach_.SetLimitMode(MoveLimitMode::kExplicit);
  reach_.SetMoveLimit(unit.GetTurnMovePoints());
  reach_.SearchFrom(unit.GetCell());
  for (const int entry : {kGroundClass, kAirClass}) {
    // One search serves both entries, since marking for the second discards the marks of the
    // first. An entry without an attack or ammunition adds nothing.
    if (!reach_.MarkAttackRangeFor(unit, entry)) continue;
    Layer& layer = layers[unit.GetWeapon().unitClass][entry];
    for (int node = 0; node < kGridCells; ++node) {
      layer[node] += reach_.GetValue(node) != kUnreached;
    }
  }
}

void CInfluenceMap::Combine() {
  threats_ = {};
  for (int unitClass = 1; unitClass < kUnitClassCount; ++unitClass) {
    for (const auto& [enemy, cover] : kDangers[unitClass - 1]) {
      const Layer& enemies = enemy_[enemy.unitClass][enemy.entry];
      const Layer& firstCover = own_[cover[0].unitClass][cover[0].entry];
      const Layer& secondCover = own_[cover[1].unitClass][cover[1].entry];
      for (int node = 0; node < kGridCells; ++node) {
        // Each danger stops at 0 by itself, so spare cover against one does not offset the other:
        // 3 enemies against covers of 1 and 1 leave 1, and 1 enemy against the same covers leaves
        // 0.
        threats_[unitClass][node] +=
            std::max(enemies[node] - firstCover[node] - secondCover[node], 0);
      }
    }
  }
}

}  // namespace hextale
