#include "drive/battle_player.h"

#include "drive/player.h"
#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/rules/deployment.h"
#include "game/screens/unit_list_panel_mode.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

constexpr Point kScreenCentre{kScreenWidth / 2, kScreenHeight / 2};

bool AwaitsOrders(Player& player) {
  const stSystem& system = Tables().system;
  const bool takesClicks =
      system.phase <= BattlePhase::kMovedWithTarget && system.phase != BattlePhase::kMove;
  return player.GetGame().GetCurrentMode() == kModeBattleMap && takesClicks &&
         system.IsPhaseWaitOver() && !system.IsComputerSide();
}

}  // namespace

void StartBattle(Player& player, int stage, int map) {
  auto& game = dynamic_cast<CTacticsGame&>(player.GetGame());
  // The map would scroll away under a mouse that is left in a corner.
  player.Move(kScreenCentre);
  game.SetScriptRunning(false);
  game.SetGameVar(GameVar::kStage, stage);
  game.SetGameVar(GameVar::kVictory, 0);
  game.GetModeAs<CBattleMapMode>(kModeBattleMap)->LoadMapOfStage(map);
  BuildAlliesOnly();
  game.GetModeAs<CUnitListPanelMode>(kModeUnitListPanel)->Refresh(/*automaticSortie=*/true);
  Tables().system.SetPhase(BattlePhase::kBattleStart);
  game.SetNextMode(kModeStageStart);
  game.SwitchMode();
}

bool WaitForOrders(Player& player, int maxFrames) {
  for (int i = 0; i < maxFrames && player.IsRunning() && !AwaitsOrders(player); ++i) {
    const int mode = player.GetGame().GetCurrentMode();
    const bool skips = mode == kModeBattleTalk || mode == kModeStageStart;
    skips ? player.Click(kScreenCentre) : player.Move(kScreenCentre);
  }
  return player.IsRunning() && AwaitsOrders(player);
}

void ClickCell(Player& player, Cell cell) {
  Tables().system.scroll = ScrollTargetForCell(cell);
  player.Move(kScreenCentre);
  player.Click(kScreenCentre);
}

}  // namespace hextale
