#pragma once

#include <vector>

#include "game/data/panel_layout.h"
#include "game/modes/game_mode_base.h"

namespace hextale {

/// A grid of units: those of the battle in the unit list screen, and the roster in the
/// headquarters. Either screen calls the panel's Init, Calc and End itself.
class CUnitListPanelMode : public CGameModeBase {
 public:
  static constexpr int kNoIndex = -1;

  explicit CUnitListPanelMode(CTacticsGame& game) : CGameModeBase(game, kModeUnitListPanel) {}

  void Init() override;
  /// Acts on a click on the hovered cell.
  int Calc() override;
  /// Draws the battle's grid.
  void Print() override;
  void End() override;
  /// Finds the hovered cell; true when there is one.
  bool HitTest() override;

  /// Lists the units of the side whose turn it is. The headquarters' grid needs no list.
  void BuildOwnList();
  /// Before a battle: sorts its units and, for an automatic sortie, readies the player's.
  void Refresh(bool automaticSortie);

  // ---- In battle ----

  /// Lists the other sides' units in pages, from the first.
  void BuildOtherSideList();
  int GetPage() const { return page_; }
  int GetPageCount() const;
  void SetPage(int page) { page_ = page; }

  // The own side's list scrolls by rows.
  int GetFirstRow() const { return firstRow_; }
  int GetMaxFirstRow() const;
  /// Clamps the row.
  void SetFirstRow(int row);

  /// Null when there is none.
  stUnit* GetHoveredUnit() const;

  // ---- In the headquarters ----

  /// The roster index of the grid's first cell.
  void SetRosterOffset(int offset) { rosterOffset_ = offset; }
  /// Counted within the grid; kNoIndex unless the mouse is on a unit.
  int GetHoveredCell() const { return hovered_; }
  /// The cell of the last click on a unit that is in no force, or kNoIndex; and forgets it.
  int TakePickedCell();

  void DrawHeadquartersGrid() const;
  // These draw no frame.
  void DrawRosterCellAt(Point at, int index) const;
  void DrawStockCellAt(Point at, int index) const;

 private:
  const UnitGrid& GetGrid() const;
  void SetList(std::vector<stUnit*> units, bool paged);
  stUnit* GetUnitOfCell(int cell) const;
  /// Null unless the entry holds a unit.
  const stCharactorBase* GetRosterEntryOfCell(int cell) const;
  int FindHoveredCell() const;
  void ShowHoveredUnit() const;
  void GoToUnit(stUnit& unit);

  /// Where a cell is drawn. The grid has its layout rows.
  Point GetCellPosition(int cell) const;
  void DrawLook(CellLook look, Point at, int frame = 0) const;

  bool inHeadquarters_ = false;
  std::vector<stUnit*> units_;
  bool paged_ = false;
  int page_ = 0;
  int firstRow_ = 0;
  int rosterOffset_ = 0;
  int hovered_ = kNoIndex;
  int picked_ = kNoIndex;
};

}  // namespace hextale
