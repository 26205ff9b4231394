#pragma once

#include <string>
#include <vector>

#include "widgets/button_setup.h"

namespace hextale {

/// A screen's menu as its settings define it. Row 0 is the basic menu, and the other rows are the
/// extended menus that the story unlocks. The basic buttons come first, then the extra ones.
class CMenuLayout {
 public:
  CMenuLayout(const CSettingsView& settings, int defaultBasicButtonCount);

  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  int GetColumnCount() const { return basicCount_ + static_cast<int>(specialModes_.size()); }

  /// The variable that holds the row to show. Empty without extended menus, like the next one.
  const std::string& GetCheckVarName() const { return checkVarName_; }
  /// The variable that tells the story which extra button started it.
  const std::string& GetReturnVarName() const { return returnVarName_; }
  /// The mode that an extra button (from 0) leads to. Anything below 1 is none.
  int GetExtButtonSpecialMode(int extraButton) const;

  /// Whether the buttons' animations restart together when the mouse comes or goes.
  bool IsAnimeInStep() const { return animeInStep_; }

  // Both are false outside the grid.
  bool IsButtonExist(int column, int row) const;
  bool IsButtonEnable(int column, int row) const;
  const CButtonSetup& GetButtonSetup(int column, int row) const;

 private:
  struct Cell {
    CButtonSetup setup;
    bool exists = false;
    bool enabled = false;
  };

  bool Contains(int column, int row) const;
  CButtonSetup ReadSetup(const CSettingsView& settings, int column, int row) const;
  Cell ReadCell(const CSettingsView& settings, int column, int row) const;

  int basicCount_;
  std::vector<int> specialModes_;
  std::string checkVarName_;
  std::string returnVarName_;
  bool animeInStep_;
  Point step_;
  std::vector<std::vector<Cell>> rows_;
};

}  // namespace hextale
