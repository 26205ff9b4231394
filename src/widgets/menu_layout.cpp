/*
 * Builds a grid of button setups in the constructor, after which the grid is only read. Cells are
 * filled row by row and from left to right, since each takes its defaults from a stored neighbour:
 * the cell above, or in row 0 the one to its left. Lookups by column and row then serve the stored
 * cells.
 */
#include "widgets/menu_layout.h"

#include <fmt/core.h>

#include "base/arithmetic.h"
#include "widgets/button_array.h"

namespace hextale {
namespace {

constexpr int kMaxExtendedMenus = 64;

}  // namespace

// By default the step has no x and the height of the first button, which stacks the buttons
// downwards.
CMenuLayout::CMenuLayout(const CSettingsView& settings, int defaultBasicButtonCount)
    : basicCount_(
          settings.GetInt("basicButtonNumber", defaultBasicButtonCount, 0, kMaxGroupButtons)),
      animeInStep_(settings.GetFlag("menuAnimeAdjustFlag")),
      step_(settings.GetPoint("menuNext*", {0, settings.GetInt("menu1Button1SizeY", 16)})) {
  const int extendedMenus = settings.GetInt("extModeNumber", 0, 0, kMaxExtendedMenus);
  if (extendedMenus > 0) {
    checkVarName_ = settings.GetString("extModeCheckVarName");
    returnVarName_ = settings.GetString("extModeReturnVarName");
    // The upper bound keeps basic and extra buttons together within kMaxGroupButtons.
    const int extras = settings.GetInt("extButtonNumber", 1, 0, kMaxGroupButtons - basicCount_);
    for (int i = 1; i <= extras; ++i) {
      specialModes_.push_back(settings.GetInt(fmt::format("extButtonSpecialMode{}", i), -1));
    }
  }
  // Row 0 exists even without extended menus. Contains tests against the full column count, not
  // against what a row holds so far, so a row must be complete before the next one asks about it.
  rows_.resize(extendedMenus + 1);
  for (int row = 0; row < GetRowCount(); ++row) {
    for (int column = 0; column < GetColumnCount(); ++column) {
      rows_[row].push_back(ReadCell(settings, column, row));
    }
  }
}

CButtonSetup CMenuLayout::ReadSetup(const CSettingsView& settings, int column, int row) const {
  const std::string name = fmt::format("menu{}button{}", row + 1, column + 1);
  // menu2button3 falls back on menu1button3 without a shift, while menu1button3 falls back on
  // menu1button2, one step further.
  if (row > 0) return {settings, name, &GetButtonSetup(column, row - 1), Point{}};
  if (column > 0) return {settings, name, &GetButtonSetup(column - 1, row), step_};
  return {settings, name};
}

CMenuLayout::Cell CMenuLayout::ReadCell(const CSettingsView& settings, int column, int row) const {
  Cell cell{ReadSetup(settings, column, row)};
  const bool basic = column < basicCount_;

  // The extra buttons first show in the first extended menu.
  const bool existsAbove = IsButtonExist(column, row - 1);
  // Without flags, an extra button is absent in row 0, present in row 1 and copied from there on.
  // If row 1 switches it off, row 2 leaves it out too.
  const bool existsByDefault = row == 0 ? basic : existsAbove || (row == 1 && !basic);
  cell.exists = settings.GetFlag(cell.setup.name + "ExistFlag", existsByDefault);

  // A basic button that is disabled above stays so by default; an extra one is enabled wherever it
  // exists.
  const bool inheritsEnable = row > 0 && basic && cell.exists;
  const bool enabledByDefault = inheritsEnable ? IsButtonEnable(column, row - 1) : cell.exists;
  cell.enabled = settings.GetFlag(cell.setup.name + "EnableFlag", enabledByDefault);
  return cell;
}

int CMenuLayout::GetExtButtonSpecialMode(int extraButton) const {
  return InRange(extraButton, std::ssize(specialModes_)) ? specialModes_[extraButton] : 0;
}

bool CMenuLayout::Contains(int column, int row) const {
  return InRange(row, GetRowCount()) && InRange(column, GetColumnCount());
}

bool CMenuLayout::IsButtonExist(int column, int row) const {
  return Contains(column, row) && rows_[row][column].exists;
}

bool CMenuLayout::IsButtonEnable(int column, int row) const {
  return Contains(column, row) && rows_[row][column].enabled;
}

const CButtonSetup& CMenuLayout::GetButtonSetup(int column, int row) const {
  // Throws std::out_of_range outside the grid, where the two queries above give false.
  return rows_.at(row).at(column).setup;
}

}  // namespace hextale
