#pragma once

#include <array>
#include <cstdint>

#include "game/rules/move_map.h"

namespace hextale {

/// Where the units of one side would stand in danger: for each unit class, the enemies that
/// threaten a cell this turn, less the side's own units that cover it against those enemies.
class CInfluenceMap {
 public:
  /// For the side whose turn it is.
  void Build();
  void Build(int side);

  /// Never negative, and always 0 for class 0.
  int GetThreat(int unitClass, int node) const { return threats_[unitClass][node]; }

 private:
  /// A number of units for every node.
  using Layer = std::array<int16_t, kGridCells>;
  /// By unit class, then by the attack entry that can hit the node.
  using Layers = std::array<std::array<Layer, 2>, kUnitClassCount>;

  void CountUnit(const stUnit& unit, Layers& layers);
  void Combine();

  CMoveMap reach_;
  Layers own_{};
  Layers enemy_{};
  std::array<Layer, kUnitClassCount> threats_{};
};

}  // namespace hextale
