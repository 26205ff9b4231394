#pragma once

#include "game/screens/headquarters/headquarters_part.h"

namespace hextale {

/// Where a list's paging controls are, in its panel.
struct PagerLayout {
  int panel;
  int pageUp;  ///< The cell after it is the page-down button's.
  int entriesPerPage;
  // The three parts of "2 / 8".
  Point pageAt{680, 270};
  int slashX = 702;
  int pageCountX = 716;
  int digits = 2;
};

inline constexpr PagerLayout kSkillListLayout{kCellSkillListPanel, kCellListPageUp, 12};
inline constexpr PagerLayout kRosterLayout{kCellRosterPanel, kCellRosterPageUp, 14};

/// The page that a list is at, with the two buttons that turn it. An empty list has no pages.
class ListPager : HeadquartersPart {
 public:
  ListPager(CHeadquartersMode& screen, const PagerLayout& layout);

  /// Starts on the first page.
  void Setup(int entryCount);
  /// Stays on its page, as far as that still exists.
  void SetEntryCount(int entryCount);

  /// Gives whether the page was turned.
  bool Calc();
  /// The buttons and the page numbers.
  void Print();

  /// The index of the page's first entry.
  int GetOffset() const { return page_ * layout_.entriesPerPage; }

 private:
  bool TurnOnClick(CImageButton& button, int step);
  void UpdateButtons();

  const PagerLayout layout_;
  CImageButton pageUp_;
  CImageButton pageDown_;
  int page_ = 0;
  int pageCount_ = 0;
};

}  // namespace hextale
