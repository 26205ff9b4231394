/*
 * Fits the common character screen to the CG gallery with its settings, its percentages and the
 * choice that the CG list reads when it opens.
 */
#include "screens/extras/select_cg_chara.h"

#include "core/engine/common_game.h"

namespace hextale {

CSelectCGChara::CSelectCGChara(CCommonGame& game)
    : GalleryCharaScreen(game, {.mode = kModeSelectCgChara,
                                .listMode = kModeSelectCg,
                                .settingsName = "selectcgchara",
                                .defaultBackground = "cgm_bg",
                                .sheetKey = "filenameChara",
                                .defaultSheet = "ta_cgm_bt",
                                .defaultItemSize = {32, 32},
                                .highestCursorMode = GalleryCursor::kPicture,
                                .showsTotalOverBackScript = true,
                                .charaCount = game.GetCgCharaCount()}) {
  // Characters count from 1 here, and the range takes in the whole cast.
  ReadCustomPositions(1, GetCharaCount());
}

void CSelectCGChara::Init() {
  GalleryCharaScreen::Init();
  game_.StopSkipRun();
  game_.OnCutSound();
}

int CSelectCGChara::GetTotalPercent() const { return game_.GetCgPercent(); }

int CSelectCGChara::GetCharaPercent(int chara) const { return game_.GetCgCharaPercent(chara); }

void CSelectCGChara::SelectChara(int chara) {
  game_.GetGalleryChoice().cgChara = chara;
  // The old number belongs to another character's list. Zero makes the CG list open on its first
  // page instead of on a page found with that number.
  game_.GetGalleryChoice().cgNumber = 0;
}

}  // namespace hextale
