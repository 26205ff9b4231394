/*
 * Plays battles with mouse input, but reads the game's tables directly to decide where to click.
 * StartBattle and StartSortie bring the game into a battle, WaitForOrders passes the time until
 * the player's side can act, and Charge and EndTurn give orders and wait again. As the tables are
 * shared with the game, units and phases have to be read anew after each order.
 */
#include "drive/battle_player.h"

#include <algorithm>
#include <vector>

#include "drive/player.h"
#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/data/battle_layout.h"
#include "game/rules/deployment.h"
#include "game/rules/unit_rules.h"
#include "game/screens/headquarters/headquarters_mode.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

constexpr Point kScreenCentre{kScreenWidth / 2, kScreenHeight / 2};
constexpr int kLongestWait = 20000;

bool AwaitsOrders(Player& player) {
  const stSystem& system = Tables().system;
  // Relies on the order of the phases: all up to kMovedWithTarget count, except kMove.
  const bool takesClicks =
      system.phase <= BattlePhase::kMovedWithTarget && system.phase != BattlePhase::kMove;
  return player.GetGame().GetCurrentMode() == kModeBattleMap && takesClicks &&
         system.IsPhaseWaitOver() && !system.IsComputerSide();
}

/// How far the nearest enemy is that the unit is armed against.
int GetDistanceToEnemy(const stUnit& unit, Cell from) {
  // Stands for no enemy, since no two cells of the grid are that far apart.
  int nearest = kGridCells;
  ForEachEnemyOf(unit.side, [&](const stUnit& enemy) {
    if (unit.CanAttackClassOf(enemy))
      nearest = std::min(nearest, HexDistance(from, enemy.GetCell()));
  });
  return nearest;
}

Cell FindChargeCell(const stUnit& unit) {
  CMoveMap reach;
  reach.BuildOccupancy(unit);
  reach.SearchFrom(unit.GetCell());
  reach.ClearOtherUnitCells(unit);
  Cell best = unit.GetCell();
  for (int node = 0; node < kGridCells; ++node) {
    const Cell cell = CellOfIndex(node);
    if (reach.GetValue(node) == kUnreached) continue;
    // Only a strictly shorter distance wins, so the lowest cell index is kept among equals, and
    // the unit stays put if no cell brings it nearer. Without an enemy that it can attack, all
    // distances are equal and it stays too.
    if (GetDistanceToEnemy(unit, cell) < GetDistanceToEnemy(unit, best)) best = cell;
  }
  return best;
}

/// The weakest enemy that the unit, which has moved, can attack; or else the unit itself.
const stUnit& ChooseTarget(const stUnit& unit) {
  const stUnit* target = &unit;
  if (Tables().system.phase != BattlePhase::kMovedWithTarget) return unit;
  ForEachEnemyOf(unit.side, [&](const stUnit& enemy) {
    // The unit itself stands for "none yet", so its own hp must not count: a unit with 3 hp still
    // takes a first enemy with 8.
    if (IsInAttackRange(unit, enemy) && (target == &unit || enemy.hp < target->hp)) target = &enemy;
  });
  return *target;
}

void Order(Player& player, Cell cell) {
  ClickCell(player, cell);
  WaitForOrders(player, kLongestWait);
}

/// Leaves the script and the screen that the game is on for the headquarters' way into a battle.
CTacticsGame& LeaveForBattle(Player& player, int stage) {
  // Throws std::bad_cast if the player runs another kind of game.
  auto& game = dynamic_cast<CTacticsGame&>(player.GetGame());
  // The map would scroll away under a mouse that is left in a corner.
  player.Move(kScreenCentre);
  game.SetScriptRunning(false);
  game.SetGameVar(GameVar::kStage, stage);
  game.SetGameVar(GameVar::kVictory, 0);
  return game;
}

}  // namespace

void StartBattle(Player& player, int stage, int map) {
  CTacticsGame& game = LeaveForBattle(player, stage);
  game.SetNextMode(game.GetModeAs<CHeadquartersMode>(kModeHeadquarters)->StartAutomaticSortie(map));
  game.SwitchMode();
}

bool StartSortie(Player& player, int stage, int map, std::span<const int> companies) {
  CTacticsGame& game = LeaveForBattle(player, stage);
  // Called before tables.map is read for the deployment points.
  game.GetModeAs<CHeadquartersMode>(kModeHeadquarters)->PrepareSortieMap(map);
  GameTables& tables = Tables();
  std::vector<Cell> points;
  for (const stMapEnemy& entry : tables.map.entries) {
    if (entry.IsDeploymentPoint()) points.push_back(entry.GetCell());
  }
  // Companies take the points in the order of the map's entries. Three companies on a map with two
  // points give false, and no battle is started.
  if (companies.size() > points.size()) return false;
  for (size_t i = 0; i < companies.size(); ++i) {
    const int force = companies[i];
    if (force < 1 || force > kPlayerForceCount) return false;
    ForceRecord& company = tables.GetForce(force);
    if (company.active < 1 || company.CountUnits() == 0) return false;
    PlaceForce(points[i], force);
    company.placement = ForcePlacement::kPlaced;
  }
  game.SetNextMode(CHeadquartersMode::StartSortieBattle());
  game.SwitchMode();
  return true;
}

bool WaitForOrders(Player& player, int maxFrames) {
  // Each round makes one click or one move. Clicks get talks and the stage start out of the way;
  // elsewhere the mouse just rests at the centre.
  for (int i = 0; i < maxFrames && player.IsRunning() && !AwaitsOrders(player); ++i) {
    const int mode = player.GetGame().GetCurrentMode();
    // No orders follow a battle's result, so waiting on would only use up the rounds.
    if (mode == kModeBattleResult) break;
    const bool skips = mode == kModeBattleTalk || mode == kModeStageStart;
    skips ? player.Click(kScreenCentre) : player.Move(kScreenCentre);
  }
  return player.IsRunning() && AwaitsOrders(player);
}

void ClickCell(Player& player, Cell cell) {
  // Scrolls to suit the cell instead of working out its place on the screen, so the click can go
  // to the centre for any cell.
  Tables().system.scroll = ScrollTargetForCell(cell);
  player.Move(kScreenCentre);
  player.Click(kScreenCentre);
}

void Charge(Player& player) {
  for (const stUnit& unit : Tables().battleUnits) {
    if (!AwaitsOrders(player)) return;
    if (!unit.IsSide(kPlayerSide) || unit.state != UnitState::kReady) continue;
    // Three clicks per unit: on the unit, on its goal, and on its target. A unit without a target
    // is clicked itself. ChooseTarget must run after the second order, since it measures the range
    // from the cell the unit has then.
    Order(player, unit.GetCell());
    Order(player, FindChargeCell(unit));
    Order(player, ChooseTarget(unit).GetCell());
  }
}

bool EndTurn(Player& player) {
  // Without its layout the button is neither drawn nor hit, so there is nothing to click.
  const LayoutRecord* layout = Tables().buttonLayout.Find(kEndTurnButtonRow);
  if (!layout) return false;
  const Point button = layout->GetPosition();
  player.Move(button);
  player.Click(button);
  // Lets the click take effect first. WaitForOrders returns at once while the old turn still takes
  // orders.
  player.Frames(2);
  WaitForOrders(player, kLongestWait);
  // Tells that the button was clicked, not that another turn has come.
  return true;
}

}  // namespace hextale
