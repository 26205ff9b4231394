/*
 * Lets the player put the force being placed on a free deployment point, or back out with the
 * right button. Init looks the force up in the tables, Calc scrolls the map, follows the cursor
 * and waits for a click, and both ways out pass through Leave, which records the force's new
 * placement and names the headquarters as the next mode. The scroll and cursor live in the shared
 * stSystem.
 */
#include "game/battle/deployment_mode.h"

#include <algorithm>

#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/battle/battle_sounds.h"
#include "game/data/battle_layout.h"
#include "game/rules/deployment.h"

namespace hextale {
namespace {

constexpr Rect kCaption{462, 0, 338, 43};

// Force numbers start at 1, which leaves 0 free for "none". With several forces being placed, the
// lowest number wins.
int FindForceBeingPlaced() {
  for (int force = 1; force <= kAlliedCampForce; ++force) {
    if (Tables().GetForce(force).placement == ForcePlacement::kBeingPlaced) return force;
  }
  return 0;
}

// A unit of either side blocks its cell, available or not.
bool IsFreeDeploymentPoint(Cell cell) {
  const auto& units = Tables().battleUnits;
  return IsDeploymentPoint(cell) && std::ranges::find(units, cell, &stUnit::GetCell) == units.end();
}

}  // namespace

CDeploymentMode::CDeploymentMode(CTacticsGame& game)
    : CGameModeBase(game, kModeDeployment), scroller_(mouse_, pictures_.GetBattleMap()) {}

CBattleMapMode& CDeploymentMode::GetBattleMap() {
  return *game_.GetModeAs<CBattleMapMode>(kModeBattleMap);
}

void CDeploymentMode::Init() {
  CGameModeBase::Init();
  GetBattleMap().InitKeepBgm();
  force_ = FindForceBeingPlaced();
}

void CDeploymentMode::End() {
  CGameModeBase::End();
  // Pairs with the InitKeepBgm call in Init.
  GetBattleMap().End();
}

int CDeploymentMode::Calc() {
  stSystem& system = Tables().system;
  system.CountDownPhaseWait();
  scroller_.Update(/*focused=*/true);
  system.cursor = ScreenToCell(mouse_.GetPosition());
  // Scrolling and the cursor go on during the wait; just the clicks are held back.
  if (!system.IsPhaseWaitOver()) return kNoMode;
  if (mouse_.IsClicked(kLeftButton) && system.HasCursor() && IsFreeDeploymentPoint(system.cursor)) {
    game_.PlaySystemSound(kBattleSoundDecide);
    PlaceForce(system.cursor, force_);
    system.hqPage = HeadquartersPage::kSortie;
    return Leave(ForcePlacement::kPlaced);
  }
  if (mouse_.IsClicked(kRightButton)) {
    game_.PlaySystemSound(kBattleSoundCancel);
    return Leave(ForcePlacement::kNotPlaced);
  }
  return kNoMode;
}

int CDeploymentMode::Leave(ForcePlacement placement) {
  // Force 0 has no placement to update, but the headquarters still comes next.
  if (force_ != 0) Tables().GetForce(force_).placement = placement;
  return kModeHeadquarters;
}

void CDeploymentMode::Print() {
  if (DrawMapBackground(pictures_)) DrawPointsAndUnits();
  // Even without a map, the caption tells how to go back.
  pictures_.Get("shutu_pa01")
      .Put(kCaption.Origin(), Rect::At({}, kCaption.GetSize()), /*transparent=*/true);
}

void CDeploymentMode::DrawPointsAndUnits() {
  // Drawn first, so that deployment points and then unit pieces cover the object marks.
  game_.GetMode(kModeObjectMark)->Print();
  for (const stMapEnemy& entry : Tables().map.entries) {
    if (!entry.IsDeploymentPoint()) continue;
    DrawCellMark(pictures_.Get(kRangeSheet), kDeploymentPointColumn, entry.GetCell());
  }
  for (const stUnit& unit : Tables().battleUnits) {
    if (!unit.IsAvailable() || !unit.IsSide(kPlayerSide)) continue;
    DrawUnitPiece(pictures_, unit, CellToScreen(unit.GetCell()), IconColor::kPlayer);
  }
}

}  // namespace hextale
