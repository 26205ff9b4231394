#pragma once

#include <string_view>
#include <vector>

#include "widgets/button_array.h"
#include "widgets/menu_layout.h"

namespace hextale {

/// The buttons of a menu layout, of which one row shows. Columns outside the grid are ignored.
class CMenuGrid {
 public:
  static constexpr int kAllRows = -1;

  explicit CMenuGrid(CMenuLayout layout, const CPicture* background = nullptr);

  const CMenuLayout& GetLayout() const { return layout_; }

  int GetRow() const { return row_; }
  /// Shows that row, or the nearest one.
  void SetRow(int row);

  // These can take away what the layout allows, but add nothing to it.
  void SetExist(int column, bool exists, int row = kAllRows);
  void SetEnable(int column, bool enabled, int row = kAllRows);

  void SetRightClickTrigger(int column);
  void AddAccelKey(int column, int key);

  /// Lends the columns the shared pictures from `firstSlot` on.
  void UseSharedPictures(int firstSlot);
  /// Loads the sheets of the row that shows.
  void LoadPictures() { rows_[row_].LoadPictures(); }
  /// Gives a button of that row another sheet, until the next LoadPictures.
  void LoadPicture(int column, std::string_view name);

  void Reset() { rows_[row_].Reset(); }
  /// A decision carries the column.
  ButtonCode Calc(const CInputContext& input) { return rows_[row_].Calc(input); }
  void Idle() { rows_[row_].Idle(); }
  void Print() { rows_[row_].Print(); }

  /// Draws the moment `time` of the `total` that the menu takes to come onto the screen. An odd
  /// `type` fades in; its half is 0 a slide from `delta`, 1 and 2 the same from a standing or a
  /// turning circle, 3 to 5 a zoom in both directions, upright or across, 6 to 11 a wipe.
  void PrintAppear(int time, int total, int type, Point delta);
  /// The same for a wipe, a ButtonReveal that runs over the buttons one after another.
  void PrintAppearWipe(int time, int total, int wipe);

 private:
  /// Calls `visit` with the column's button and its row, in one row or all.
  template <class Visit>
  void ForColumn(int column, int row, Visit visit);

  CMenuLayout layout_;
  std::vector<CButtonArray> rows_;
  int row_ = 0;
};

}  // namespace hextale
