#pragma once

#include "game/battle/map_view.h"
#include "game/modes/game_mode_base.h"

namespace hextale {

class CBattleMapMode;

/// Shows the map before a battle, for the player to choose where the force that is being placed
/// starts. Leads back to the headquarters.
class CDeploymentMode : public CGameModeBase {
 public:
  explicit CDeploymentMode(CTacticsGame& game);

  void Init() override;
  int Calc() override;
  void Print() override;
  void End() override;

 private:
  CBattleMapMode& GetBattleMap();
  int Leave(ForcePlacement placement);
  /// Over the map: the deployment points and the units that stand on it already.
  void DrawPointsAndUnits();

  MapScroller scroller_;
  int force_ = 0;  ///< A force number; 0 for none.
};

}  // namespace hextale
