/*
 * Runs the screen around the unit grid: the tabs, the page buttons and the way back to the map,
 * while CUnitListPanelMode holds the list and draws the cells. Init, Calc, Print and End each call
 * the panel's own counterpart. showsOtherSides_ decides which buttons react and are drawn, so it
 * has to change together with the list that the panel was told to build.
 */
#include "game/screens/unit_list_mode.h"

#include "game/app/tactics_game.h"
#include "game/battle/key_state_mode.h"
#include "game/battle/minimap_mode.h"
#include "game/screens/unit_list_panel_mode.h"
#include "media/graphics/screen.h"

namespace hextale {

namespace {

using Look = CImageButton::State;

}  // namespace

CUnitListPanelMode& CUnitListMode::GetPanel() const {
  return *game_.GetModeAs<CUnitListPanelMode>(kModeUnitListPanel);
}

void CUnitListMode::Init() {
  CButtonScreenModeBase::Init();
  CMinimapMode& minimap = *game_.GetModeAs<CMinimapMode>(kModeMinimap);
  minimap.SetMarks({.facilities = true, .units = true});
  minimap.SetVisible(true);
  // The panel's Init builds the own side's list, which is why the tab flag starts out false.
  GetPanel().Init();

  showsOtherSides_ = false;
  SetupButton(otherSidesTab_, pictures_.Get("butai_pa00_b2"), kCellSideTab);
  SetupButton(ownSideTab_, pictures_.Get("butai_pa00_b1"), kCellSideTab);
  SetupButton(pageUp_, pictures_.Get("suki_pa01_b1"), kCellSidePageUp);
  SetupButton(pageDown_, pictures_.Get("suki_pa01_b2"), kCellSidePageDown);
}

void CUnitListMode::End() {
  CButtonScreenModeBase::End();
  GetPanel().End();
}

int CUnitListMode::Calc() {
  if (const int next = TakePendingMode(); next != kNoMode) return next;
  if (game_.GetModeAs<CKeyStateMode>(kModeKeyState)->CheckShortcutKeys(*this)) return kNoMode;
  TrackMouse();
  // A button click ends the frame here, so the panel doesn't also act on that same click.
  if (showsOtherSides_ ? CalcOtherSidesButtons() : CalcOwnSideButtons()) return kNoMode;
  if (IsRightClicked()) {
    PlayCancelSound();
    SetPendingMode(kModeBattleMap);
  }
  return GetPanel().Calc();
}

bool CUnitListMode::CalcOwnSideButtons() {
  if (!IsButtonClicked(otherSidesTab_)) return false;
  GetPanel().BuildOtherSideList();
  // The list has to be built first: ShowPage reads the page count from it to set the buttons'
  // looks.
  ShowPage(0);
  showsOtherSides_ = true;
  return true;
}

bool CUnitListMode::CalcOtherSidesButtons() {
  if (IsButtonClicked(ownSideTab_)) {
    GetPanel().BuildOwnList();
    showsOtherSides_ = false;
  } else if (IsButtonPressed(pageUp_) && GetPanel().GetPage() > 0) {
    ShowPage(GetPanel().GetPage() - 1);
  } else if (IsButtonPressed(pageDown_) && GetPanel().GetPage() + 1 < GetPanel().GetPageCount()) {
    ShowPage(GetPanel().GetPage() + 1);
  } else {
    return false;
  }
  return true;
}

void CUnitListMode::ShowPage(int page) {
  GetPanel().SetPage(page);
  pageUp_.SetState(page > 0 ? Look::kIdle : Look::kDisabled);
  // With three pages, page 2 is the last and disables this button. An empty list has zero pages,
  // so both buttons are disabled.
  pageDown_.SetState(page + 1 < GetPanel().GetPageCount() ? Look::kIdle : Look::kDisabled);
}

void CUnitListMode::Print() {
  pictures_.Get("bg001").PutWhole({}, /*transparent=*/false);
  AddUpdateRect(kScreenRect);
  GetPanel().Print();
  if (showsOtherSides_) {
    ownSideTab_.Draw();
    pageUp_.Draw();
    pageDown_.Draw();
  } else {
    otherSidesTab_.Draw();
  }
}

}  // namespace hextale
