/*
 * Gives the buttons around the battle their rules: when each may be pressed and what a press sets
 * going. They keep no battle state of their own but read the phase, side and auto battle flag from
 * Tables().system, mostly through the three small tests at the top. A click rarely does the work
 * itself. It leaves a pending mode with a screen, moves the battle to another phase or opens a
 * nested level, and the battle map or popup carries on from there.
 */
#include "game/battle/battle_buttons.h"

#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/battle/battle_sounds.h"
#include "game/data/battle_layout.h"

namespace hextale {
namespace {

constexpr int kAutoBattleOnFrame = 3;

bool IsBetweenActions() { return Tables().system.phase == BattlePhase::kSelect; }

bool IsAwaitingOrders() { return IsBetweenActions() && !Tables().system.IsComputerSide(); }

// Looks at the side alone, so the player's own turn under auto battle doesn't count. It is false
// on any screen other than the map.
bool IsEnemyTurnOnMap(const CCommonGame& game) {
  return game.GetCurrentMode() == kModeBattleMap && Tables().system.side != kPlayerSide;
}

}  // namespace

CSystemButtonMode::CSystemButtonMode(CTacticsGame& game)
    : CButtonModeBase(game, kModeSystemButton, kSystemButtonRow) {}

bool CSystemButtonMode::IsInert() const {
  // Away from the map the phase doesn't matter: the button is dead during a battle talk and live
  // on the other screens that show it, such as the unit list.
  if (game_.GetCurrentMode() != kModeBattleMap) return game_.GetCurrentMode() == kModeBattleTalk;
  return IsEnemyTurnOnMap(game_) || !IsBetweenActions();
}

void CSystemButtonMode::OnClick() {
  game_.PlaySystemSound(kBattleSoundButton);
  // The request goes to whichever screen is current, because this button stands beside more than
  // one.
  tactics_.GetGameMode(game_.GetCurrentMode())->SetPendingMode(kModeSystemMenu);
}

CEndTurnButtonMode::CEndTurnButtonMode(CTacticsGame& game)
    : CButtonModeBase(game, kModeEndTurnButton, kEndTurnButtonRow) {}

// Outside the selection phase the button isn't hit at all, so UpdateSubModeFocus leaves the focus
// to the screen below. While the computer is selecting it is still hit, but inert.
bool CEndTurnButtonMode::HitTest() { return IsBetweenActions() && CButtonModeBase::HitTest(); }

bool CEndTurnButtonMode::IsInert() const { return !IsAwaitingOrders(); }

void CEndTurnButtonMode::OnClick() {
  game_.PlaySystemSound(kBattleSoundButton);
  // The turn isn't ended here; the battle map acts on the new phase.
  Tables().system.SetPhase(BattlePhase::kEndOfSide);
}

CUnitListButtonMode::CUnitListButtonMode(CTacticsGame& game)
    : CButtonModeBase(game, kModeUnitListButton, kUnitListButtonRow) {}

bool CUnitListButtonMode::IsInert() const { return !IsAwaitingOrders(); }

void CUnitListButtonMode::OnClick() {
  game_.PlaySystemSound(kBattleSoundButton);
  tactics_.GetGameMode(kModeBattleMap)->SetPendingMode(kModeUnitList);
}

CConditionsButtonMode::CConditionsButtonMode(CTacticsGame& game)
    : CButtonModeBase(game, kModeConditionsButton, kConditionsButtonRow) {}

bool CConditionsButtonMode::IsInert() const {
  return IsEnemyTurnOnMap(game_) || !IsBetweenActions();
}

void CConditionsButtonMode::OnClick() {
  game_.PlaySystemSound(kBattleSoundButton);
  // The popup opens as a nested level on top of the battle, which stays in place beneath it.
  game_.BeginNestedLevel(kModeConditionsPopup);
  game_.PlaySystemSound(kBattleSoundCancel);
}

CCloseButtonMode::CCloseButtonMode(CTacticsGame& game)
    : CButtonModeBase(game, kModeCloseButton, kCloseButtonRow) {}

void CCloseButtonMode::OnClick() {
  if (game_.GetCurrentMode() == kModeUnitList) {
    game_.PlaySystemSound(kBattleSoundCancel);
    tactics_.GetGameMode(kModeUnitList)->SetPendingMode(kModeBattleMap);
  } else if (game_.GetCurrentMode() == kModeConditionsPopup) {
    // No sound is played in this branch; the cancel sound for the popup stands in
    // CConditionsButtonMode::OnClick.
    game_.EndNestedLevel();
  }
}

CAutoBattleButtonMode::CAutoBattleButtonMode(CTacticsGame& game)
    : CButtonModeBase(game, kModeAutoBattleButton, kAutoBattleButtonRow) {}

bool CAutoBattleButtonMode::IsInert() const {
  // While auto battle is on, the phase is ignored, so the player can stop it in the middle of an
  // action. Switching it on has to wait for the selection phase.
  return IsEnemyTurnOnMap(game_) || (!Tables().system.autoBattle && !IsBetweenActions());
}

Rect CAutoBattleButtonMode::GetFrameSource() const {
  // The lit frame overrides the usual hover and press frames. With a width of 40, frame 3 is cut
  // from x = 120.
  const int frame = Tables().system.autoBattle ? kAutoBattleOnFrame : GetFrame();
  return {layout_->w * frame, 0, layout_->w, layout_->h};
}

void CAutoBattleButtonMode::SpendClick() {
  if (IsFocused()) game_.PlaySystemSound(kBattleSoundButton);
  // An idle button takes no click.
  state_ = State::kIdle;
}

void CAutoBattleButtonMode::OnClick() {
  game_.PlaySystemSound(kBattleSoundButton);
  game_.GetModeAs<CBattleMapMode>(kModeBattleMap)->SetAutoBattle(!Tables().system.IsComputerSide());
}

}  // namespace hextale
