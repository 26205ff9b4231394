#pragma once

#include <optional>
#include <string_view>

#include "game/rules/influence_map.h"
#include "game/rules/move_map.h"

namespace hextale {

/// Finds where one unit of the computer should go. A plan that succeeds gives true, and has set the
/// unit's move cell and target. All of them overwrite the move map.
class MovePlanner {
 public:
  MovePlanner(stUnit& unit, CMoveMap& moveMap, const CInfluenceMap& influenceMap)
      : unit_(unit), map_(moveMap), influenceMap_(influenceMap) {}

  /// Out of an enemy's zone of control, towards supplies.
  bool PlanEscape();
  /// To a supply point within reach. When friends hold them all, one is asked to make way.
  bool PlanResupply();
  /// To a supply point within reach, or else towards one.
  bool PlanRecovery();
  /// Off a cell that a friend wants.
  bool PlanObstructorMove();
  /// Towards the nearest object to capture. With nowhere to go, the unit is free for other things.
  bool PlanCaptureMove();
  /// Back towards its post, when that is more than a move away.
  bool PlanWaitMove();
  /// Towards the enemy that it can hurt most among those within two moves.
  bool PlanNormalMove();
  bool PlanAttack(const stUnit& target);
  /// Stays, which still lets it attack.
  void PlanHold();

  /// Fills the move map with where the unit can go in this turn.
  void SearchReach();
  /// The same, with what it could attack of that class from the cells that it dares to enter.
  void SearchSafeAttackReach(int targetClass);

 private:
  enum class SupplyPoints { kFree, kAll };
  enum class Zones { kAvoid, kEnterIfNeeded };

  bool PlanApproach(const stUnit& target, const stOffence& attack);
  bool PlanRecoveryToSupply();
  bool PlanTowardSupply(SupplyPoints points, Zones zones);
  bool IsSupplyPoint(const stMapObject& object, SupplyPoints points) const;
  const stMapObject* FindReachedSupplyPoint(SupplyPoints points) const;

  /// Fills the move map with the unit's travel costs from there, whoever stands in the way.
  void SearchApproach(std::span<const Cell> starts);
  void SearchApproach(Cell start) { SearchApproach({&start, 1}); }
  bool IsWary() const;
  void RuleOutThreatenedCells();
  void FavourCapturableObjects();
  /// The free cell within reach that has the lowest value in the move map.
  std::optional<Cell> Pick(bool avoidZones = false);
  /// The same by the values that the last Pick went by.
  std::optional<Cell> FindBestCell(bool avoidZones) const;
  /// Plans a move to the cell, if there is one, without a target.
  bool GoTo(std::optional<Cell> cell, std::string_view reason = {});
  bool GiveUpCapturing(std::string_view reason);

  stUnit& unit_;
  CMoveMap& map_;
  const CInfluenceMap& influenceMap_;
};

}  // namespace hextale
