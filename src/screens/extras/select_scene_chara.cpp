/*
 * Fits the common character screen to the scene gallery, and adds a staircase layout and a heart
 * that tells how far a character's marked scenes have been seen. The constructor settles the
 * positions and loads the hearts. The heart is drawn with the fixed part or with the lit extras,
 * depending on whether the screen has lit cells.
 */
#include "screens/extras/select_scene_chara.h"

#include <climits>

#include "core/engine/common_game.h"
#include "widgets/drawing.h"

namespace hextale {

SelectSceneChara::SelectSceneChara(CCommonGame& game)
    : GalleryCharaScreen(game, {.mode = kModeSelectSceneChara,
                                .listMode = kModeSelectScene,
                                .settingsName = "SelectSceneChara",
                                .defaultBackground = "scenem_bg",
                                .sheetKey = "filenameButton",
                                .defaultSheet = "ta_scenem_bt",
                                .defaultItemSize = {127, 127},
                                .highestCursorMode = INT_MAX,
                                .showsTotalOverBackScript = false,
                                .charaCount = game.GetSceneCharaCount()}) {
  if (settings_.GetFlag("combineFlag")) PlaceInStaircase();
  // Read after the staircase, so that a custom position replaces the one set there. Characters
  // outside the range keep theirs.
  ReadCustomPositions(settings_.GetInt("customStart", 1),
                      settings_.GetInt("customEnd", GetCharaCount()));
  if (!settings_.GetFlag("heartPrintFlag")) return;
  LoadSysPicture(hearts_, settings_.GetString("filenameHeart", "ta_heart"));
  // The origin is an offset from a character's position and not a place on the screen; the size is
  // that of one heart on the sheet.
  heartArea_ =
      Rect::At(settings_.GetPoint("heartPrint*"), settings_.GetSize("heartSize*", {16, 16}));
}

void SelectSceneChara::PlaceInStaircase() {
  const int steps = settings_.GetInt("combineNumber", 1);
  const bool narrows = settings_.GetInt("combineType") == 0;
  int chara = 0;
  for (int row = 0; row < steps; ++row) {
    // With 3 steps, the narrowing form fills columns 0 to 2, then 1 to 2, then 2, and the widening
    // form 0, then 0 to 1, then 0 to 2. Both have room for 6; any characters beyond that keep the
    // position they had.
    for (int column = narrows ? row : 0; column < (narrows ? steps : row + 1); ++column) {
      if (chara == GetCharaCount()) return;
      positions_[chara++] = grid_.At(column, row);
    }
  }
}

int SelectSceneChara::Calc() {
  // On top of the step that every screen takes: this screen's back script runs twice as fast.
  if (HasBackScript()) game_.StepBackScript(/*loop=*/true);
  return GalleryCharaScreen::Calc();
}

int SelectSceneChara::GetTotalPercent() const { return game_.GetScenePercent(); }

int SelectSceneChara::GetCharaPercent(int chara) const { return game_.GetSceneCharaPercent(chara); }

void SelectSceneChara::SelectChara(int chara) {
  game_.GetGalleryChoice().sceneChara = chara;
  // The old number counts in another character's scenes.
  game_.GetGalleryChoice().sceneNumber = 0;
}

void SelectSceneChara::PrintFixedPart(int chara) {
  // With lit cells nothing is drawn here, and PrintLitExtras draws the heart instead. The two
  // tests are opposites, so the heart does not come twice.
  if (HasLitCells()) return;
  GalleryCharaScreen::PrintFixedPart(chara);
  PrintCharaPercent(chara);
  PrintHeart(chara);
}

void SelectSceneChara::PrintLitExtras(int chara) {
  if (HasLitCells()) PrintHeart(chara);
}

std::optional<SelectSceneChara::Heart> SelectSceneChara::GetHeart(int chara) const {
  const int marked = game_.GetMarkedSceneCount(chara);
  // Without marked scenes there is nothing to count, so the heart waits until all is seen; below
  // 100 percent there is none.
  if (marked == 0) {
    if (GetCharaPercent(chara) < 100) return std::nullopt;
    return kCompleteWithoutMarked;
  }
  int seen = 0;
  for (int scene = 0; scene < game_.GetSceneCount(chara); ++scene) {
    // The condition adds 1 or 0. With 3 marked scenes, of which 2 are seen, the result is
    // kSomeMarkedSeen; seen scenes without a mark do not count.
    seen += game_.IsSceneMarked(chara, scene) && game_.IsSceneSeen(chara, scene);
  }
  if (seen == 0) return kNoMarkedSeen;
  return seen < marked ? kSomeMarkedSeen : kAllMarkedSeen;
}

void SelectSceneChara::PrintHeart(int chara) const {
  const std::optional<Heart> heart = GetHeart(chara);
  if (!heart) return;
  // The hearts lie side by side in the order of the enum's values: at a width of 16, value 2 is
  // cut out at x 32. A new value needs its picture at the matching place.
  hearts_.Put(positions_[chara] + heartArea_.Origin(),
              Rect::At({*heart * heartArea_.w, 0}, heartArea_.GetSize()), /*transparent=*/true);
}

}  // namespace hextale
