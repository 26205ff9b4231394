#pragma once

#include "game/modes/game_mode_base.h"

namespace hextale {

/// Shows the map's name and the turn and, while the minimap is visible, the terrain at the cursor.
class CMapInfoPanelMode : public CGameModeBase {
 public:
  explicit CMapInfoPanelMode(CTacticsGame& game) : CGameModeBase(game, kModeMapInfoPanel) {}

  void Print() override;

 private:
  void DrawMapPanel() const;
  void DrawTerrainPanel() const;
};

}  // namespace hextale
