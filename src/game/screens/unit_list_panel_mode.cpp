/*
 * Keeps a list of units and maps the cells of a grid to it, for the unit list screen and, with the
 * roster table in place of the list, for the headquarters. HitTest stores the hovered cell, and
 * Calc and the drawing then work from that stored index. In battle a click leads to the unit on
 * the map; in the headquarters it is kept in picked_ until TakePickedCell fetches it. Cell numbers
 * count row by row within the visible grid, and the page, first row or roster offset turns them
 * into indices.
 */
#include "game/screens/unit_list_panel_mode.h"

#include <algorithm>
#include <utility>

#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/battle/battle_sounds.h"
#include "game/data/panel_layout.h"
#include "game/modes/layout_painter.h"
#include "game/rules/hex_geometry.h"
#include "game/rules/unit_lists.h"
#include "game/screens/unit_cell_drawing.h"
#include "game/screens/unit_panels.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

// 13 units at 6 to a page give (13 + 5) / 6 = 3 pages, and no units give 0.
int DivideRoundingUp(size_t count, int divisor) {
  return (static_cast<int>(count) + divisor - 1) / divisor;
}

}  // namespace

const UnitGrid& CUnitListPanelMode::GetGrid() const {
  return inHeadquarters_ ? kRosterGrid : kBattleGrid;
}

void CUnitListPanelMode::Init() {
  CGameModeBase::Init();
  // Read only here, so Init has to run again after a change between battle and headquarters.
  inHeadquarters_ = game_.GetCurrentMode() == kModeHeadquarters;
  BuildOwnList();
}

void CUnitListPanelMode::End() {
  CGameModeBase::End();
  hovered_ = kNoIndex;
}

void CUnitListPanelMode::BuildOwnList() {
  SetList(ListUnitsOfSide(Tables().system.side), /*paged=*/false);
}

void CUnitListPanelMode::BuildOtherSideList() {
  SetList(ListUnitsOfOtherSides(Tables().system.side), /*paged=*/true);
}

void CUnitListPanelMode::SetList(std::vector<stUnit*> units, bool paged) {
  units_ = std::move(units);
  paged_ = paged;
  page_ = 0;
  hovered_ = kNoIndex;
  // Clamps the old row to the new list, so the scroll position survives a rebuild unless the list
  // became too short for it.
  SetFirstRow(firstRow_);
}

void CUnitListPanelMode::Refresh(bool automaticSortie) {
  SortBattleUnits();
  if (automaticSortie) MakeReady();
  // The list is collected after the sort and after units are made ready, so that it reflects both.
  BuildOwnList();
  firstRow_ = 0;
}

int CUnitListPanelMode::GetPageCount() const {
  return DivideRoundingUp(units_.size(), kBattleGrid.GetCellCount());
}

int CUnitListPanelMode::GetMaxFirstRow() const {
  // With 13 units in 2 columns there are 7 rows; if 5 are visible, the last first row is 2. A list
  // that fits yields a negative difference, which becomes 0.
  return std::max(DivideRoundingUp(units_.size(), kBattleGrid.columns) - kBattleGrid.rows, 0);
}

void CUnitListPanelMode::SetFirstRow(int row) { firstRow_ = std::clamp(row, 0, GetMaxFirstRow()); }

stUnit* CUnitListPanelMode::GetUnitOfCell(int cell) const {
  // Pages advance by a whole grid and scrolling by one row: with 2 columns and 5 rows, page 1
  // starts at unit 10 but first row 1 at unit 2.
  const int first = paged_ ? page_ * kBattleGrid.GetCellCount() : firstRow_ * kBattleGrid.columns;
  return InRange(first + cell, units_.size()) ? units_[first + cell] : nullptr;
}

const stCharactorBase* CUnitListPanelMode::GetRosterEntryOfCell(int cell) const {
  if (!InRange(rosterOffset_ + cell, kUnitTableSize)) return nullptr;
  const stCharactorBase& entry = Tables().playerUnits[rosterOffset_ + cell];
  return entry.weapon != 0 ? &entry : nullptr;
}

stUnit* CUnitListPanelMode::GetHoveredUnit() const {
  return hovered_ != kNoIndex && !inHeadquarters_ ? GetUnitOfCell(hovered_) : nullptr;
}

// Reading clears the pick, so one click is reported once.
int CUnitListPanelMode::TakePickedCell() { return std::exchange(picked_, kNoIndex); }

int CUnitListPanelMode::FindHoveredCell() const {
  const UnitGrid& grid = GetGrid();
  // This check comes before the divisions, which would round a small negative offset to cell 0.
  if (!grid.GetRect().Contains(mouse_.GetPosition())) return kNoIndex;
  const Point inGrid = mouse_.GetPosition() - grid.origin;
  // In a grid of 3 columns, the third cell of the second row is 1 * 3 + 2 = 5.
  const int cell = inGrid.y / kUnitCellSize.h * grid.columns + inGrid.x / kUnitCellSize.w;
  const bool holdsUnit =
      inHeadquarters_ ? GetRosterEntryOfCell(cell) != nullptr : GetUnitOfCell(cell) != nullptr;
  return holdsUnit ? cell : kNoIndex;
}

bool CUnitListPanelMode::HitTest() {
  hovered_ = FindHoveredCell();
  // The unit panel is updated in battle only, and also when nothing is hovered: it then receives
  // null and goes blank.
  if (!inHeadquarters_) ShowHoveredUnit();
  return hovered_ != kNoIndex;
}

void CUnitListPanelMode::ShowHoveredUnit() const {
  CPlayerUnitPanelMode& panel = *game_.GetModeAs<CPlayerUnitPanelMode>(kModePlayerUnitPanel);
  // Both tabs use the player's unit panel. Its SetUnit refuses units that are not the player's,
  // hence the separate setter for the paged list.
  if (paged_) {
    panel.SetOtherSideUnit(GetHoveredUnit());
  } else {
    panel.SetUnit(GetHoveredUnit());
  }
}

int CUnitListPanelMode::Calc() {
  // hovered_ comes from the last HitTest, so that has to run before this for a click to hit the
  // right cell.
  if (!IsFocused() || !mouse_.IsClicked(kLeftButton) || hovered_ == kNoIndex) return kNoMode;
  if (inHeadquarters_) {
    const stCharactorBase* entry = GetRosterEntryOfCell(hovered_);
    // Entries that belong to a force can be hovered but not picked.
    if (entry && entry->force == 0) picked_ = hovered_;
  } else if (stUnit* unit = GetHoveredUnit(); unit && unit->IsAvailable()) {
    GoToUnit(*unit);
  }
  return kNoMode;
}

void CUnitListPanelMode::GoToUnit(stUnit& unit) {
  game_.PlaySystemSound(kBattleSoundSelect);
  // Only a ready unit gets selected on the map; for other available units just the cursor and the
  // scroll position move.
  if (unit.state == UnitState::kReady)
    game_.GetModeAs<CBattleMapMode>(kModeBattleMap)->SelectUnit(unit);
  stSystem& system = Tables().system;
  system.cursor = system.select = unit.GetCell();
  system.scroll = ScrollTargetForCell(unit.GetCell());
  // The change of mode is left with the list screen, whose next Calc takes it and returns it.
  tactics_.GetGameMode(kModeUnitList)->SetPendingMode(kModeBattleMap);
}

void CUnitListPanelMode::DrawLook(CellLook look, Point at, int frame) const {
  // A look is an offset from the grid's first layout row.
  const stPartsCood* row = Tables().partsLayout.Find(GetGrid().layoutRows + look);
  if (!row) return;
  GetPartsPicture(pictures_, GetGrid().layoutRows)
      .Put(at, row->GetSource(frame), /*transparent=*/true);
}

Point CUnitListPanelMode::GetCellPosition(int cell) const {
  const UnitGrid& grid = GetGrid();
  const LayoutTable<stPartsCood>& layout = Tables().partsLayout;
  // Dereferenced without a check, so callers first make sure that the grid has its layout. Drawing
  // takes positions and sizes from this table, while FindHoveredCell uses grid.origin and
  // kUnitCellSize; the two must agree for the highlight to follow the mouse.
  const stPartsCood& first = *layout.Find(grid.layoutRows);
  const Point shift = inHeadquarters_ ? layout.Find(kHpGaugeRow)->GetPosition() : Point{};
  return first.GetPosition() + shift +
         Point{cell % grid.columns * first.w, cell / grid.columns * first.h};
}

void CUnitListPanelMode::Print() {
  if (!GetPartsPicture(pictures_, kBattleGrid.layoutRows).IsValid()) return;
  for (int cell = 0; cell < kBattleGrid.GetCellCount(); ++cell) {
    const Point at = GetCellPosition(cell);
    // Empty cells get their frame too. The destroyed look comes last because it lies over the
    // unit.
    DrawLook(cell == hovered_ ? kCellLookHovered : kCellLookNormal, at);
    const stUnit* unit = GetUnitOfCell(cell);
    if (!unit) continue;
    DrawBattleUnitCell(tactics_, at, *unit);
    if (unit->state == UnitState::kDestroyed) DrawLook(kCellLookDestroyed, at);
  }
  AddUpdateRect(kBattleGrid.GetRect());
}

void CUnitListPanelMode::DrawHeadquartersGrid() const {
  if (!Tables().partsLayout.Find(kRosterGrid.layoutRows)) return;
  for (int cell = 0; cell < kRosterGrid.GetCellCount(); ++cell) {
    const Point at = GetCellPosition(cell);
    const stCharactorBase* entry = GetRosterEntryOfCell(cell);
    // An empty entry and one that serves in a force share this look.
    const CellLook look = entry && entry->force == 0 ? kCellLookNormal : kCellLookUnavailable;
    DrawLook(cell == hovered_ ? kCellLookHovered : look, at);
    if (!entry) continue;
    DrawRosterCell(tactics_, at, *entry);
    // Frame 1 of the same look goes over the finished contents, unlike frame 0, which lies beneath
    // them.
    if (entry->force != 0) DrawLook(kCellLookUnavailable, at, /*frame=*/1);
  }
}

void CUnitListPanelMode::DrawRosterCellAt(Point at, int index) const {
  if (InRange(index, kUnitTableSize)) DrawRosterCell(tactics_, at, Tables().playerUnits[index]);
}

void CUnitListPanelMode::DrawStockCellAt(Point at, int index) const {
  if (InRange(index, kUnitTableSize)) DrawStockCell(tactics_, at, Tables().unitStock[index]);
}

}  // namespace hextale
