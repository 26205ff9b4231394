#pragma once

#include <optional>
#include <vector>

#include "screens/extras/gallery_list_screen.h"

namespace hextale {

/// A character's CGs, each with the number of its variants. A click opens the viewer.
class SelectCG : public GalleryListScreen {
 public:
  explicit SelectCG(CCommonGame& game);

  void Init() override;

 private:
  /// A main CG and the variants that follow it in the CG list.
  struct Group {
    int itemCount = 0;
    int seenCount = 0;
    int shownItem = 0;  ///< The first that is seen, or else the first.
  };

  bool IsSeen(int entry) const override { return groups_[entry].seenCount > 0; }
  std::string GetThumbnailName(int entry) const override;
  void PrintCaption(int entry, Point at) const override;
  int Open(int entry) override;

  int countFlags_;
  bool countsUnseen_;
  Point countOffset_;
  std::optional<CNumberPrinter> countPrinter_;
  std::vector<Group> groups_;
};

}  // namespace hextale
