/*
 * Keeps a page index within a list's page count and draws its controls. Each change of the count
 * or the page ends in UpdateButtons, which leaves a button usable just when there is a page in its
 * direction. The owner draws the entries itself, from GetOffset, and has to refresh them when Calc
 * gives true.
 */
#include "game/screens/headquarters/list_pager.h"

#include <algorithm>

#include "game/data/headquarters_layout.h"
#include "game/screens/headquarters/headquarters_mode.h"

namespace hextale {

ListPager::ListPager(CHeadquartersMode& screen, const PagerLayout& layout)
    : HeadquartersPart(screen), layout_(layout) {}

void ListPager::Setup(int entryCount) {
  SetupButton(pageUp_, "suki_pa01_b1", layout_.pageUp, layout_.panel);
  SetupButton(pageDown_, "suki_pa01_b2", layout_.pageUp + 1, layout_.panel);
  // The reset comes first, because SetEntryCount keeps whatever page it finds.
  page_ = 0;
  SetEntryCount(entryCount);
}

void ListPager::SetEntryCount(int entryCount) {
  // Rounds up: 25 entries at 12 a page give (25 + 11) / 12 = 3 pages, and none give 0.
  pageCount_ = (entryCount + layout_.entriesPerPage - 1) / layout_.entriesPerPage;
  // For an empty list the last index would be -1, below the lower bound, which std::clamp does not
  // allow.
  page_ = std::clamp(page_, 0, std::max(pageCount_ - 1, 0));
  UpdateButtons();
}

bool ListPager::Calc() { return TurnOnClick(pageUp_, -1) || TurnOnClick(pageDown_, 1); }

bool ListPager::TurnOnClick(CImageButton& button, int step) {
  if (!screen_.IsButtonClicked(button) || !InRange(page_ + step, pageCount_)) return false;
  screen_.PlayPageSound();
  page_ += step;
  UpdateButtons();
  return true;
}

void ListPager::UpdateButtons() {
  pageUp_.SetUsable(page_ > 0);
  pageDown_.SetUsable(page_ + 1 < pageCount_);
}

void ListPager::Print() {
  pageUp_.Draw();
  pageDown_.Draw();
  const Point panel = GetPlace(layout_.panel);
  const int y = layout_.pageAt.y;
  // An empty list shows "0 / 0", not "1 / 0".
  const int shownPage = std::min(page_ + 1, pageCount_);
  DrawDigits(kPageDigitsRow, panel + layout_.pageAt, shownPage, layout_.digits);
  // From the digits' own strip: as game text, the slash would be a full-width one of the face.
  DrawDigitSymbol(kPageDigitsRow, panel + Point{layout_.slashX, y}, '/');
  DrawDigits(kPageDigitsRow, panel + Point{layout_.pageCountX, y}, pageCount_, layout_.digits);
}

}  // namespace hextale
