/*
 * Checks the hex searches against slower answers worked out in the test, mostly on random fields
 * drawn from one seeded generator. MakeRandomField sizes the map, deals out terrain and units and
 * notes the enemies' zones, which FindCosts reads to give the costs that CMoveMap should hold.
 * Search runs the real search, and its values stay in `map` for the steps that build on them:
 * tracing a path, marking attack ranges, picking a cell. Disc counts are compared with plain
 * counting by distance, while best cells and threats have small fields set by hand.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "game/battlefield.h"
#include "game/rules/hex_disc_counts.h"
#include "game/rules/influence_map.h"
#include "game/rules/move_map.h"

namespace hextale {
namespace {

/// By the pixels of the drawn map, and so apart from the tables of steps.
bool AreAdjacent(int first, int second) {
  // The cell itself has to be ruled out separately, as its distance of 0 would pass the second
  // condition.
  const Point d = CellToMapPixel(CellOfIndex(first)) - CellToMapPixel(CellOfIndex(second));
  return first != second && d.x * d.x + d.y * d.y < 70 * 70;
}

class RangeSearch : public BattlefieldTest {
 protected:
  // Gives 0 to count - 1, so count must be above 0. Each call advances the one generator, so a
  // call added or moved changes every field drawn after it.
  int Pick(int count) { return static_cast<int>(generator_() % count); }
  Cell PickCell() { return {Pick(tables.map.info.width), Pick(tables.map.info.height)}; }

  /// Gives the player's unit; the enemies' zones are in `zones`.
  stUnit& MakeRandomField() {
    tables.map.info.width = 1 + Pick(kGridSize);
    tables.map.info.height = 1 + Pick(kGridSize);
    // The last two kinds, with costs of 0 and -2, cannot be entered. Only moveCost[0] is filled,
    // the one that TerrainCost reads.
    constexpr int16_t kCosts[] = {1, 1, 1, 2, 3, 7, 0, -2};
    for (size_t kind = 0; kind < std::size(kCosts); ++kind)
      tables.mapKinds[kind].moveCost[0] = kCosts[kind];
    for (stMapChip& chip : tables.map.chips) chip.kind = Pick(std::size(kCosts));

    ClearUnits();
    zones.assign(kGridCells, false);
    stUnit& unit = Place(kPlayerSide, PickCell());
    unit.movePoints = Pick(60);
    for (int i = 0; i < 12; ++i) {
      stUnit& other = Place(1 + Pick(2), PickCell());
      other.ammo[0] = Pick(3);
      // An enemy without ammo in slot 0 has no zone. Any other holds its own cell and the
      // neighbours.
      if (other.IsSide(kPlayerSide) || other.ammo[0] == 0) continue;
      const int centre = CellIndex(other.GetCell());
      for (int node = 0; node < kGridCells; ++node) {
        if (node == centre || AreAdjacent(node, centre)) zones[node] = true;
      }
    }
    return unit;
  }

  /// Dijkstra's search; `costOf` gives 0 or less for a cell that cannot be entered.
  std::vector<uint32_t> FindCosts(int start, int limit, const std::function<int(int)>& costOf) {
    std::vector<uint32_t> costs(kGridCells, kUnreached);
    // The multimap serves as a priority queue, with the cheapest entry at begin(). A cell may be
    // queued several times, but steps cost more than 0, so the first entry to come out is final
    // and later ones are dropped.
    std::multimap<int, int> open{{0, start}};
    while (!open.empty()) {
      const auto [cost, node] = *open.begin();
      open.erase(open.begin());
      if (costs[node] != kUnreached || cost > limit) continue;
      costs[node] = cost;
      // A cell in a zone can be entered but not left, so it gets a cost and passes none on. The
      // start is exempt, or a unit beside an enemy could not move.
      if (zones[node] && node != start) continue;
      // The span of indexes also takes in cells that are no neighbours, which AreAdjacent drops.
      // Contains comes first, so costOf is asked only about cells on the map.
      for (int next = node - kGridSize - 1; next <= node + kGridSize + 1; ++next) {
        if (!tables.map.Contains(CellOfIndex(next)) || !AreAdjacent(node, next)) continue;
        if (costOf(next) > 0) open.emplace(cost + costOf(next), next);
      }
    }
    return costs;
  }

  int TerrainCost(int node) const {
    return tables.mapKinds[tables.map.chips[node].kind].moveCost[0];
  }

  void Search(const stUnit& unit) {
    // SearchFrom is given only a cell, so the unit has to be made known through BuildOccupancy
    // beforehand.
    map.BuildOccupancy(unit);
    map.SearchFrom(unit.GetCell());
  }

  CMoveMap map;
  std::vector<bool> zones = std::vector<bool>(kGridCells);

 private:
  std::mt19937 generator_{5};
};

TEST_F(RangeSearch, HexDistanceCountsTheStepsOfABreadthFirstSearch) {
  tables.map.info.width = tables.map.info.height = kGridSize;
  for (int round = 0; round < 20; ++round) {
    const Cell from = PickCell();
    // At a cost of 1 everywhere and without zones, the cost is the number of steps. The limit
    // exceeds the longest way, so every cell is reached.
    const auto steps = FindCosts(CellIndex(from), kGridCells, [](int) { return 1; });
    for (int node = 0; node < kGridCells; ++node) {
      ASSERT_EQ(HexDistance(from, CellOfIndex(node)), static_cast<int>(steps[node]))
          << from << node;
    }
  }
}

TEST_F(RangeSearch, CellsMapToTheScreenAndBack) {
  for (const Cell cell : {Cell{0, 0}, Cell{1, 0}, Cell{6, 7}, Cell{11, 11}}) {
    tables.system.scroll = ScrollTargetForCell(cell);
    EXPECT_EQ(CellToScreenCenter(cell), Point(400, 300));
    EXPECT_EQ(ScreenToCell(CellToScreen(cell) + Point{1, 1}), cell);
    EXPECT_EQ(ScreenToCell(CellToScreen(cell) + Point{55, 51}), cell);
    for (int direction = 0; direction < kHexDirectionCount; ++direction) {
      const Cell next = StepHexDirection(cell, direction);
      // Facings run two ahead of the directions: direction 0 faces 2, and direction 5 wraps to 1.
      EXPECT_EQ(FacingToward(cell, next), (direction + 2) % 6) << cell << direction;
      const Cell found = ScreenToCell(CellToScreenCenter(next));
      EXPECT_EQ(tables.map.Contains(found), tables.map.Contains(next)) << next;
    }
  }
  // The map's point (112, 91) goes to the screen's centre, which makes the scroll (-288, -209), so
  // negative values are allowed.
  EXPECT_EQ(ScrollTargetForPair({0, 0}, {1, 0}), Point(112 - 400, 91 - 300));
  EXPECT_EQ(ScreenToCell({800, 0}), kNoCell);
}

TEST_F(RangeSearch, MovesMatchAnIndependentSearchAndPathsLeadBack) {
  for (int round = 0; round < 100; ++round) {
    const stUnit& unit = MakeRandomField();
    const int start = CellIndex(unit.GetCell());
    const auto costs =
        FindCosts(start, unit.movePoints, [&](int node) { return TerrainCost(node); });
    Search(unit);
    for (int node = 0; node < kGridCells; ++node) {
      ASSERT_EQ(map.GetValue(node), costs[node]) << round << CellOfIndex(node);
      if (costs[node] == kUnreached) continue;
      // With at most 59 movement points and steps of at least 1, a path has at most 60 entries.
      std::array<int, 64> path;
      const int steps = map.TracePath(CellOfIndex(node), path);
      ASSERT_EQ(path[0], node);
      ASSERT_EQ(path[steps], start);
      for (int i = 0; i < steps; ++i) {
        ASSERT_TRUE(AreAdjacent(path[i], path[i + 1]));
        ASSERT_EQ(costs[path[i]], costs[path[i + 1]] + TerrainCost(path[i]));
        // The path runs backwards, so path[i + 1] is a cell the unit moves out of, which a zone
        // forbids except at the start. The goal, path[0], may lie in a zone.
        ASSERT_TRUE(!zones[path[i + 1]] || path[i + 1] == start);
      }
    }
  }
}

TEST_F(RangeSearch, AttackMarksCoverExactlyWhatIsInRange) {
  for (int round = 0; round < 60; ++round) {
    stUnit& unit = MakeRandomField();
    unit.movePoints = Pick(5);
    const bool mobile = round % 2;
    unit.GetWeapon().weaponFlags = mobile ? kWeaponAttacksAfterMoving : 0;
    stOffence& arms = unit.GetWeapon().attack[0];
    arms.rangeMin = 1 + Pick(3);
    // The first two rounds try the longest range once without and once with attacks after moving.
    // Later the minimum may exceed the maximum, such as 3 and 1, and nothing is in range.
    arms.rangeMax = round < 2 ? INT16_MAX : Pick(7);
    Search(unit);
    std::vector<Cell> stands;
    for (int node = 0; node < kGridCells; ++node) {
      // A unit that cannot attack after moving stands only where the value is 0, its start.
      if (mobile ? map.GetValue(node) != kUnreached : map.GetValue(node) == 0)
        stands.push_back(CellOfIndex(node));
    }
    const CMoveMap moves = map;
    ASSERT_FALSE(map.MarkAttackRangeFor(unit, 1));
    ASSERT_TRUE(map.MarkAttackRangeFor(unit, 0));
    for (int node = 0; node < kGridCells; ++node) {
      const Cell cell = CellOfIndex(node);
      const bool inRange = tables.map.Contains(cell) && std::ranges::any_of(stands, [&](Cell from) {
                             return HexDistance(from, cell) >= arms.rangeMin &&
                                    HexDistance(from, cell) <= arms.rangeMax;
                           });
      // A mobile unit's move costs outlast the marking. For the others they are gone afterwards,
      // even the start's 0.
      uint32_t expected = mobile ? moves.GetValue(node) : kUnreached;
      if (expected == kUnreached && inRange) expected = kAttackOnly;
      ASSERT_EQ(map.GetValue(node), expected) << round << cell;
    }
  }
}

TEST_F(RangeSearch, DiscCountsMatchCountingByDistance) {
  const auto counts = std::make_unique<CHexDiscCounts>();
  tables.map.info.width = tables.map.info.height = kGridSize;
  for (int round = 0; round < 40; ++round) {
    // In the first four rounds the density is 1, so Pick gives 0 and every cell is chosen.
    const int density = 1 + Pick(round < 4 ? 1 : 20);
    std::vector<bool> chosen(kGridCells);
    for (int node = 0; node < kGridCells; ++node) chosen[node] = Pick(density) == 0;
    counts->Choose([&](int node) { return chosen[node]; });
    for (int trial = 0; trial < 40; ++trial) {
      const Cell centre = PickCell();
      const int distance = trial < 4 ? std::array{-1, 0, 47, INT32_MAX}[trial] : Pick(50);
      int expected = 0;
      for (int node = 0; node < kGridCells; ++node) {
        expected += chosen[node] && HexDistance(centre, CellOfIndex(node)) <= distance;
      }
      ASSERT_EQ(counts->CountWithin(centre, distance), expected) << round << centre << distance;
    }
  }
}

TEST_F(RangeSearch, AttackMarksAroundEveryReachedCellAreThoseOfWalkingTheirRings) {
  // Each reached cell marks the rings from the minimum to the maximum around it, one at a time.
  const auto walkRings = [&](std::vector<uint32_t> values, int minimum, int maximum) {
    for (uint32_t& value : values) value = value == kAttackOnly ? kUnreached : value;
    // The walk starts from the values before any marking, so a new mark cannot spread further.
    const std::vector<uint32_t> moves = values;
    for (int node = 0; node < kGridCells; ++node) {
      if (!IsReached(moves[node])) continue;
      // Ring 0 is the reached cell itself and needs no mark. The upper bound spares walking up to
      // 32767 rings, most of them off the grid.
      for (int radius = std::max(minimum, 1); radius <= std::min(maximum, 2 * kGridSize);
           ++radius) {
        ForEachCellOfRing(CellOfIndex(node), radius, [&](Cell cell) {
          if (tables.map.Contains(cell) && values[CellIndex(cell)] == kUnreached) {
            values[CellIndex(cell)] = kAttackOnly;
          }
        });
      }
    }
    return values;
  };
  // The ranges of a weapon are 16-bit; skills only add to them.
  constexpr int16_t kRanges[] = {INT16_MIN, -1, 0,  1,  2,  3,   4,        6,
                                 9,         16, 31, 47, 48, 100, INT16_MAX};
  for (int round = 0; round < 300; ++round) {
    MakeRandomField();
    ClearUnits();
    stUnit& unit = Place(kPlayerSide, PickCell());
    stOffence& arms = unit.GetWeapon().attack[0];
    arms.rangeMin = kRanges[Pick(std::size(kRanges))];
    arms.rangeMax = round % 5 == 0 ? arms.rangeMin : kRanges[Pick(std::size(kRanges))];
    // From a lone cell to most of the grid, with earlier marks among the rest. Cells off the map
    // may hold values too.
    const int density = 1 + Pick(round % 3 == 0 ? 300 : 8);
    std::vector<uint32_t> values(kGridCells);
    for (int node = 0; node < kGridCells; ++node) {
      const int kind = Pick(density * 2);
      // With density 1, kind is 0 or 1, so each cell is either reached at a cost of 0 to 19 or
      // already marked. With 300, about one in 600 is reached.
      values[node] = kind == 0 ? Pick(20) : kind == 1 ? kAttackOnly : kUnreached;
      map.SetValue(node, values[node]);
    }
    const int minimum = arms.rangeMin, maximum = arms.rangeMax;
    ASSERT_TRUE(map.MarkAttackRangeFor(unit, 0));
    const std::vector<uint32_t> expected = walkRings(values, minimum, maximum);
    for (int node = 0; node < kGridCells; ++node) {
      ASSERT_EQ(map.GetValue(node), expected[node])
          << round << CellOfIndex(node) << " " << minimum << "-" << maximum;
    }
  }
}

TEST_F(RangeSearch, APathEndsWithItsBufferOrWhereNothingIsLower) {
  tables.map.info.width = 1;
  map.ClearOccupancy(nullptr);
  map.SearchFrom({0, 0});
  std::array<int, 4> shortPath;
  EXPECT_EQ(map.TracePath({0, 9}, shortPath), 3);
  // Cell 7 now has only the higher 8 and the unreached 6 beside it, so the trace ends after 2
  // steps.
  map.SetValueAt({0, 6}, kUnreached);
  std::array<int, 64> path;
  EXPECT_EQ(map.TracePath({0, 9}, path), 2);
}

TEST_F(RangeSearch, TheBestCellIsFreeAndScoredBestInTheSavedSearch) {
  stUnit& unit = Place(kPlayerSide, {4, 1});
  Place(kEnemySide, {4, 5});
  map.ClearOccupancy(nullptr);
  map.SearchFrom({4, 5});
  // The distances from the enemy have to be saved before Search overwrites them, since
  // FindBestCell scores the cells the unit can reach by the saved values.
  map.SaveValues();
  Search(unit);
  EXPECT_EQ(CellOfIndex(map.FindBestCell(/*avoidZones=*/false)), Cell(4, 4));
  EXPECT_EQ(CellOfIndex(map.FindBestCell(/*avoidZones=*/true)), Cell(4, 3));
  Place(kPlayerSide, {4, 3});
  Search(unit);
  EXPECT_EQ(CellOfIndex(map.FindBestCell(/*avoidZones=*/true)), Cell(5, 3));

  std::array<int, 7> around;
  ASSERT_EQ(map.CollectReachableAround({4, 4}, around, 1), 4);
  EXPECT_EQ(CellOfIndex(around[1]), Cell(4, 3));
  EXPECT_EQ(CellOfIndex(around[2]), Cell(5, 3));

  map.MarkApproachRings({4, 1}, 2, 4);
  EXPECT_EQ(map.GetValueAt({4, 2}), kUnreached);
  EXPECT_EQ(map.GetValueAt({4, 3}), 2U + 2);
  EXPECT_EQ(map.GetValueAt({4, 5}), kAttackOnly);
}

TEST_F(RangeSearch, ThreatsAreEnemiesLessTheirCounters) {
  const auto influence = std::make_unique<CInfluenceMap>();
  const auto threatsAt = [&](Cell cell) {
    // Built anew for each question, as the units change in between. Class 0 gives the first digit,
    // and a threat must stay below 10 for the digits to line up.
    influence->Build();
    std::string digits;
    for (int unitClass = 0; unitClass < kUnitClassCount; ++unitClass) {
      digits += std::to_string(influence->GetThreat(unitClass, CellIndex(cell)));
    }
    return digits;
  };
  Place(kEnemySide, {4, 0});
  stUnit& second = Place(kEnemySide, {4, 1});
  Place(kEnemySide, {5, 1}).GetWeapon().unitClass = 3;
  EXPECT_EQ(threatsAt({4, 4}), "023200");
  EXPECT_EQ(threatsAt({4, 5}), "012100");

  stUnit& flak = Place(kEnemySide, {4, 5});
  flak.GetWeapon().unitClass = 2;
  flak.GetWeapon().attack[1] = flak.GetWeapon().attack[0];
  flak.RefillAmmo();
  EXPECT_EQ(threatsAt({4, 4}), "023211");
  // At 39 hp this unit no longer counts, so classes 1 to 3 each lose 1.
  second.hp = 39;
  EXPECT_EQ(threatsAt({4, 4}), "012111");
  Place(kPlayerSide, {0, 4}).GetWeapon().unitClass = 5;
  EXPECT_EQ(threatsAt({4, 4}), "000011");
}

}  // namespace
}  // namespace hextale
