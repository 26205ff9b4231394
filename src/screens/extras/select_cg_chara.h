#pragma once

#include "screens/extras/gallery_chara_screen.h"

namespace hextale {

/// The CG gallery's choice of a character.
class CSelectCGChara : public GalleryCharaScreen {
 public:
  explicit CSelectCGChara(CCommonGame& game);

  void Init() override;

 private:
  int GetTotalPercent() const override;
  int GetCharaPercent(int chara) const override;
  void SelectChara(int chara) override;
};

}  // namespace hextale
