/*
 * Runs the battle one frame at a time: Calc takes a pending mode first, then the player's
 * shortcuts, and then runs the one handler that fits the current phase. Handlers pass control on
 * by setting another phase, which RunPhase picks up in the next frame, and a mode number returned
 * from them leaves the screen. Phase, side and scroll position live in the shared tables, while
 * the selection, the scan position and the playback state belong to this object. That is why a
 * unit phase can find itself without a selected unit after the screen has been left and entered
 * again.
 */
#include "game/battle/battle_map_mode.h"

#include "game/app/tactics_game.h"
#include "game/battle/battle_buttons.h"
#include "game/battle/hit_mark_mode.h"
#include "game/battle/key_state_mode.h"
#include "game/battle/minimap_mode.h"
#include "game/screens/unit_panels.h"
#include "platform/window.h"

namespace hextale {
namespace {

constexpr GameModeNumber kMarkModes[] = {kModeObjectMark, kModeCursorMarker, kModeHitMark,
                                         kModeStatusMark};

}  // namespace

// Members are initialized in the order of the class, not of this list, and think_ is built from
// moveMap_, so moveMap_ has to stay declared before it.
CBattleMapMode::CBattleMapMode(CTacticsGame& game)
    : CGameModeBase(game, kModeBattleMap),
      system_(Tables().system),
      moveMap_(game.GetMoveMap()),
      scroller_(mouse_, pictures_.GetBattleMap()),
      think_(moveMap_, game.GetInfluenceMap()) {}

void CBattleMapMode::Init() {
  InitKeepBgm();
  StartBattleBgm();
}

void CBattleMapMode::InitKeepBgm() {
  CGameModeBase::Init();
  game_.GetModeAs<CMinimapMode>(kModeMinimap)
      ->SetMarks({.viewRect = true, .facilities = true, .units = true});
  for (const GameModeNumber mode : kMarkModes) game_.GetMode(mode)->Init();
  scroller_.EndDrag();
  think_.Restart();
  move_.frame = 0;
  playback_ = {};
  enemyRangeEntry_ = 0;
  scanPosition_ = 0;
  // Makes the next PhaseSelect build the influence map again, even in the middle of a turn.
  influenceMapBuilt_ = false;
}

// Drops the selection but leaves the phase alone. A battle left in the middle of a unit's action
// therefore resumes through the fallback to kSelect in RunUnitPhase.
void CBattleMapMode::End() {
  CGameModeBase::End();
  system_.select = kNoCell;
  selected_ = nullptr;
  SetPendingMode(kNoMode);
  for (const GameModeNumber mode : kMarkModes) game_.GetMode(mode)->End();
}

void CBattleMapMode::OnFocusTaken() { scroller_.HoldUntilMoved(); }

void CBattleMapMode::LoadMapOfStage(int map) {
  // Has to come first, because the starting cell is read from the map that this loads.
  tactics_.LoadMap(GetVar(GameVar::kStage), map);
  system_.scroll = ScrollTargetForCell(Tables().map.locations[0].GetCell());
}

void CBattleMapMode::StartBattleBgm() {
  // A player's side on auto battle keeps the player's music, since both conditions have to hold.
  const bool enemyPlays = system_.side != kPlayerSide && system_.IsComputerSide();
  const int bgm = GetVar(enemyPlays ? GameVar::kEnemyBattleMusic : GameVar::kPlayerBattleMusic);
  // A piece that is already playing goes on instead of starting over at every turn.
  if (bgm != game_.GetCurrentBgm()) game_.PlayBgm(bgm);
}

int CBattleMapMode::Calc() {
  system_.CountDownPhaseWait();
  if (const int pending = TakePendingMode(); pending != kNoMode) return pending;
  if (system_.side == kPlayerSide) {
    const auto& keys = *game_.GetModeAs<CKeyStateMode>(kModeKeyState);
    // A shortcut that was handled uses up the frame, so the phase handler does not run on top of
    // it.
    if (system_.phase == BattlePhase::kSelect && keys.CheckShortcutKeys(*this)) return kNoMode;
    CheckAutoBattleInput(keys);
  }

  // Read before RunPhase, which may change the phase. The frame that ends a combat still has to be
  // checked for missions achieved by its last hit.
  const bool inCombat = system_.phase == BattlePhase::kCombat;
  const int next = RunPhase();
  if (inCombat) {
    RewardSubMission(MissionCondition::kDestroyCount);
    RewardSubMission(MissionCondition::kDestroyType);
  }
  return next;
}

void CBattleMapMode::CheckAutoBattleInput(const CKeyStateMode& keys) {
  // Auto battle can be turned on only while no unit is acting, but off in any phase.
  const bool mayToggle = system_.autoBattle || system_.phase == BattlePhase::kSelect;
  if (mayToggle && keys.IsPressed('B') && game_.GetWindow().HasFocus()) {
    SetAutoBattle(!system_.autoBattle);
  }
  if (system_.autoBattle && mouse_.IsClicked(kLeftButton)) {
    SetAutoBattle(false);
    game_.GetModeAs<CAutoBattleButtonMode>(kModeAutoBattleButton)->SpendClick();
  }
}

void CBattleMapMode::SetAutoBattle(bool on) {
  // The flag is kept in two places, here for the input check and in the map's info for the side,
  // and both have to change together.
  system_.autoBattle = on;
  Tables().map.info.computerSide[kPlayerSide] = on;
  // The player may have moved or lost the units that were listed the last time.
  if (on) think_.Restart();
}

// Runs exactly one handler. Only the phases that can find the battle decided return a mode of
// their own; the others end in kNoMode.
int CBattleMapMode::RunPhase() {
  const bool thinks = system_.IsComputerSide();
  switch (system_.phase) {
    case BattlePhase::kSelect:
      thinks ? ThinkDecide() : PhaseSelect();
      break;
    case BattlePhase::kUnitSelected:
    case BattlePhase::kMove:
    case BattlePhase::kMovedNoTarget:
    case BattlePhase::kMovedWithTarget:
    case BattlePhase::kCombat:
      RunUnitPhase(thinks);
      break;
    case BattlePhase::kBattleStart:
      PhaseBattleStart();
      break;
    case BattlePhase::kTurnStart:
      PhaseTurnStart();
      break;
    case BattlePhase::kReinforce:
      PhaseReinforce();
      break;
    case BattlePhase::kSupply:
      PhaseSupply();
      break;
    case BattlePhase::kCapture:
      return PhaseCapture();
    case BattlePhase::kAfterAction:
      return PhaseAfterAction();
    case BattlePhase::kEndOfSide:
      return thinks ? ThinkEndOfSide() : PhaseEndOfSide();
  }
  return kNoMode;
}

void CBattleMapMode::RunUnitPhase(bool thinks) {
  // A save holds the phase, but not the selection.
  if (!selected_) return system_.SetPhase(BattlePhase::kSelect);
  switch (system_.phase) {
    case BattlePhase::kUnitSelected:
      return thinks ? ThinkMoveSelected() : PhaseUnitSelected();
    case BattlePhase::kMove:
      return PhaseMove();
    case BattlePhase::kMovedNoTarget:
      return thinks ? ThinkMovedNoTarget() : PhaseMovedNoTarget();
    case BattlePhase::kMovedWithTarget:
      return thinks ? ThinkMovedWithTarget() : PhaseMovedWithTarget();
    // Stands for kCombat, the one remaining phase that RunPhase sends here.
    default:
      return PhaseCombat();
  }
}

void CBattleMapMode::UpdateUnitPanels(const stUnit* hovered) {
  auto& playerPanel = *game_.GetModeAs<CUnitPanelModeBase>(kModePlayerUnitPanel);
  auto& enemyPanel = *game_.GetModeAs<CUnitPanelModeBase>(kModeEnemyUnitPanel);
  if (!selected_) {
    // Each panel shows only its own side.
    playerPanel.SetUnit(hovered);
    enemyPanel.SetUnit(hovered);
    return;
  }
  const bool isPlayers = selected_->IsSide(kPlayerSide);
  CUnitPanelModeBase& selectedPanel = isPlayers ? playerPanel : enemyPanel;
  CUnitPanelModeBase& hoveredPanel = isPlayers ? enemyPanel : playerPanel;
  selectedPanel.SetUnit(selected_);
  // A hovered unit of the selected one's own side also goes to the opposite panel, which refuses
  // it.
  hoveredPanel.SetUnit(hovered);
  // A player's unit is paired only with an enemy that it can hit from where it stands. For a
  // selected enemy the pair is shown whatever the range.
  if (hovered && !hovered->IsSide(selected_->side) && (!isPlayers || CanAttack(hovered))) {
    selectedPanel.SetTarget(hovered);
    hoveredPanel.SetTarget(selected_);
  }
}

CHitMarkMode& CBattleMapMode::GetHitMarks() { return *game_.GetModeAs<CHitMarkMode>(kModeHitMark); }

}  // namespace hextale
