#pragma once

#include <optional>

#include "media/graphics/picture.h"
#include "screens/extras/gallery_chara_screen.h"

namespace hextale {

/// The scene gallery's choice of a character. A heart tells how many marked scenes are seen.
class SelectSceneChara : public GalleryCharaScreen {
 public:
  explicit SelectSceneChara(CCommonGame& game);

  int Calc() override;

 private:
  /// The cells of the heart picture.
  enum Heart { kNoMarkedSeen, kSomeMarkedSeen, kCompleteWithoutMarked, kAllMarkedSeen };

  int GetTotalPercent() const override;
  int GetCharaPercent(int chara) const override;
  void SelectChara(int chara) override;
  void PrintFixedPart(int chara) override;
  void PrintLitExtras(int chara) override;

  void PlaceInStaircase();
  std::optional<Heart> GetHeart(int chara) const;
  void PrintHeart(int chara) const;

  CPicture hearts_;  ///< Holds nothing unless the settings ask for hearts.
  Rect heartArea_;   ///< Within an item.
};

}  // namespace hextale
