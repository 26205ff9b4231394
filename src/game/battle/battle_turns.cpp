// What happens by itself: the start of the battle, the start and the end of a turn.

#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/battle/hit_mark_mode.h"
#include "game/rules/deployment.h"
#include "game/rules/reinforcements.h"
#include "game/rules/unit_rules.h"
#include "game/screens/battle_result_mode.h"

namespace hextale {
namespace {

// The map counts the sides from 0 and the battle from 1: a stored 0 means side 1.
int GetFirstSide() { return Tables().map.info.firstSide + 1; }

void MakeSideReady(int side) {
  ForEachUnitOfSide(side, [](stUnit& unit) { unit.state = UnitState::kReady; });
}

bool CanCaptureHere(const stUnit& unit) {
  return unit.CanCapture() && Tables().map.GetChip(unit.GetCell()).IsCapturableBy(unit.side);
}

}  // namespace

void CBattleMapMode::PhaseBattleStart() {
  // Comes first, so that the enemies are on the map when MakeSideReady runs, in case their side
  // begins.
  PlaceMapEnemies();
  system_.cursor = system_.select = kNoCell;
  system_.turn = 1;
  system_.side = GetFirstSide();
  MakeSideReady(system_.side);
  system_.SetPhase(BattlePhase::kTurnStart);
}

void CBattleMapMode::PhaseTurnStart() {
  StartBattleBgm();
  influenceMapBuilt_ = false;
  think_.Restart();
  game_.BeginNestedLevel(kModeTurnBanner);
  if (!system_.IsComputerSide()) TriggerEvent(EventTrigger::kTurnStart);
  // Counted once per turn; PhaseReinforce then brings one per frame. With 3 due, three frames
  // bring them and the fourth goes on to supply.
  reinforcementsLeft_ = CountDueReinforcements();
  system_.SetPhase(reinforcementsLeft_ > 0 ? BattlePhase::kReinforce : BattlePhase::kSupply);
}

void CBattleMapMode::PhaseReinforce() {
  if (reinforcementsLeft_ <= 0) return system_.SetPhase(BattlePhase::kSupply);
  RunNextReinforcement();
  --reinforcementsLeft_;
}

stUnit* CBattleMapMode::ScanNextUnit() {
  while (scanPosition_ < kUnitTableSize) {
    // The position moves past the unit before it is returned, so the next call, even in a later
    // frame, goes on behind it and no unit is handled twice.
    stUnit& unit = Tables().battleUnits[scanPosition_++];
    if (unit.IsAvailable() && unit.IsSide(system_.side)) return &unit;
  }
  scanPosition_ = 0;
  return nullptr;
}

void CBattleMapMode::PhaseSupply() {
  // Waits until the mark of the last unit has gone, so the units are shown one after another.
  if (GetHitMarks().IsShowingMarks()) return;
  while (stUnit* unit = ScanNextUnit()) {
    // Units that recover nothing are passed over within the same frame.
    if (RecoverAtTurnStart(*unit) == kNothingRecovered) continue;
    UpdateUnitPanels(unit);
    system_.scroll = ScrollTargetForCell(unit->GetCell());
    return GetHitMarks().ShowSupplyMark(*unit);
  }
  system_.SetPhase(BattlePhase::kCapture);
}

int CBattleMapMode::PhaseCapture() {
  if (GetHitMarks().IsShowingMarks()) return kNoMode;
  while (stUnit* unit = ScanNextUnit()) {
    if (!CanCaptureHere(*unit)) continue;
    Capture(*unit);
    return kNoMode;
  }
  // Reached only after the last unit has been scanned, so all captures of this turn count for the
  // victory.
  const int next = LeaveIfDecided(CheckVictory());
  if (next == kNoMode) system_.SetPhase(BattlePhase::kSelect);
  return next;
}

void CBattleMapMode::Capture(stUnit& unit) {
  UpdateUnitPanels(&unit);
  stMapObject& object = Tables().map.GetChip(unit.GetCell()).GetMapObject();
  object.Capture(unit.side);
  system_.scroll = ScrollTargetForCell(object.GetCell());
  GetHitMarks().ShowCaptureMark(object);
  AwardCaptureExp(unit);
  ShowLevelUp(unit);
  if (unit.IsSide(kPlayerSide)) RewardSubMission(MissionCondition::kCaptureCell);
}

int CBattleMapMode::PhaseAfterAction() {
  // Set before the check, so the phase is kSelect whether or not the battle is decided.
  system_.SetPhase(BattlePhase::kSelect);
  return LeaveIfDecided(CheckVictory());
}

int CBattleMapMode::PhaseEndOfSide() {
  // A turn is over when the side that did not begin has finished. If the player begins turn 1, the
  // player's end leaves it at 1 and the enemy's end makes it 2.
  if (system_.side != GetFirstSide()) ++system_.turn;
  system_.side = system_.side == kEnemySide ? kPlayerSide : kEnemySide;
  UpdateUnitPanels(nullptr);
  // Checked after the count has gone up, and before the next side is made ready.
  if (const int next = LeaveIfDecided(CheckTurnLimit()); next != kNoMode) return next;
  MakeSideReady(system_.side);
  ForEachUnitOfSide(kPlayerSide, RenewMovePoints);
  system_.SetPhase(BattlePhase::kTurnStart);
  return kNoMode;
}

int CBattleMapMode::LeaveIfDecided(BattleOutcome outcome) {
  if (outcome == BattleOutcome::kUndecided) return kNoMode;
  // The result screen is told the outcome before its mode number is returned. Anything decided
  // that is not a victory counts as a defeat.
  game_.GetModeAs<CBattleResultMode>(kModeBattleResult)
      ->SetVictory(outcome == BattleOutcome::kVictory);
  return kModeBattleResult;
}

}  // namespace hextale
