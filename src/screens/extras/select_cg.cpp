/*
 * Folds a character's flat CG list into groups, each shown as one thumbnail with a count of seen
 * and existing items. Init builds the groups before it calls Show, because the overrides that the
 * list screen uses take an entry as an index into them. Open writes the group's shown item into
 * the shared gallery choice for the viewer, and Init later reads that choice to find the page
 * again.
 */
#include "screens/extras/select_cg.h"

#include <fmt/core.h>

#include "core/engine/cg_item.h"
#include "core/engine/common_game.h"
#include "media/graphics/picture_caches.h"

namespace hextale {
namespace {

/// The bits of `differencePrintFlag`.
enum CountFlag { kShowCounts = 1, kAlsoWithoutVariants = 2 };

}  // namespace

SelectCG::SelectCG(CCommonGame& game)
    : GalleryListScreen(game, {.mode = kModeSelectCg,
                               .returnMode = kModeSelectCgChara,
                               .settingsName = "SelectCG",
                               .defaultBackground = "cg_bg",
                               .defaultTitles = "cgbg_title",
                               .defaultPageFont = CPagePrinter::kDefaultFont,
                               .pianoKey = "cgPianoSoundFlag",
                               .defaultBgm = -1,
                               .coverCanBeOpaque = true,
                               .greyCanBeTransparent = true}),
      countFlags_(settings_.GetInt("differencePrintFlag", kShowCounts)),
      countsUnseen_(settings_.GetFlag("differencePrintByGetFlag")),
      countOffset_(settings_.GetPoint("differencePrint*")) {
  // The printer then stays empty, which is how PrintCaption knows that no counts are wanted.
  if ((countFlags_ & kShowCounts) == 0) return;
  countPrinter_ = CNumberPrinter(
      {.font = &GetSystemPicture(settings_.GetString("fileNameDifferenceFont", "ta_sl_font3")),
       .digitSize = settings_.GetSize("differenceFontSize*", {21, 27}),
       .advance = settings_.FindInt("differenceFontNextX")});
}

void SelectCG::Init() {
  const int chara = game_.GetGalleryChoice().cgChara;
  int lastViewed = 0;
  groups_.clear();
  for (int item = 0; item < game_.GetCgCount(chara); ++item) {
    // A main CG opens a group and variants join the latest one: main, variant, variant, main gives
    // groups of 3 and 1. Variants ahead of the first main CG have no group and are left out.
    if (!game_.GetCgListItem(chara, item).isVariant) groups_.push_back({.shownItem = item});
    if (groups_.empty()) continue;
    Group& group = groups_.back();
    ++group.itemCount;
    // The count reaches 1 only once, so the first seen item stays the shown one. With items 4 to
    // 6, of which 5 and 6 are seen, item 5 is shown and the count is 2.
    if (game_.IsCgSeen(chara, item) && ++group.seenCount == 1) group.shownItem = item;
    // A variant finds its group too, since the viewer may have been left on one.
    if (item == game_.GetGalleryChoice().cgNumber) lastViewed = std::ssize(groups_) - 1;
  }
  // The page follows from the group's index: with 6 cells on a page, group 13 is on page 2,
  // counted from 0.
  Show({.chara = chara,
        .entryCount = static_cast<int>(groups_.size()),
        .percent = game_.GetCgCharaPercent(chara)},
       lastViewed / GetCellsPerPage());
}

std::string SelectCG::GetThumbnailName(int entry) const {
  return fmt::format("sm\\sm{}", game_.GetCgListItem(GetChara(), groups_[entry].shownItem).name);
}

void SelectCG::PrintCaption(int entry, Point at) const {
  const Group& group = groups_[entry];
  if (!countPrinter_ || (!IsSeen(entry) && !countsUnseen_)) return;
  // A CG without variants would just read 0/1 or 1/1, so it takes its own flag bit to get a count.
  if (group.itemCount == 1 && (countFlags_ & kAlsoWithoutVariants) == 0) return;
  const auto place = [&](int n) {
    return at + countOffset_ + Point{n * countPrinter_->GetAdvance(), 0};
  };
  // Places are digit widths: the seen count begins at 0, the slash is at 2 and the total begins at
  // 3. With an advance of 21 the slash is 42 to the right of the count. A total of 8 takes one
  // digit, 12 takes two.
  countPrinter_->Print(place(0), group.seenCount);
  countPrinter_->PrintDigit(place(2), CNumberPrinter::kSlash);
  countPrinter_->Print(place(3), group.itemCount, /*digits=*/group.itemCount < 10 ? 1 : 2);
}

int SelectCG::Open(int entry) {
  game_.ResetFrameTime();
  game_.GetGalleryChoice().cgNumber = groups_[entry].shownItem;
  return ExitMode(kModePrintCg);
}

}  // namespace hextale
