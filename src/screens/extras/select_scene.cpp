/*
 * Lists a character's scenes, plays a voice when the player rests on one, and starts the replay of
 * the one clicked. Init clears the replay state first, since the screen is also entered after a
 * replay that could not start. Open only notes the scene and begins the exit; OnFinished sets up
 * and starts the replay once the screen has left. The voice runs on a countdown that OnHover
 * starts, drops and moves on.
 */
#include "screens/extras/select_scene.h"

#include <utility>

#include "core/engine/common_game.h"
#include "media/text/text_printer.h"

namespace hextale {
namespace {

constexpr int kVoiceDelay = 16;
constexpr Point kCommentOffset{2, 2};
constexpr int kCommentSize = 16;

}  // namespace

SelectScene::SelectScene(CCommonGame& game)
    : GalleryListScreen(game, {.mode = kModeSelectScene,
                               .returnMode = kModeSelectSceneChara,
                               .settingsName = "SelectScene",
                               .defaultBackground = "scene_bg",
                               .defaultTitles = "scene_bg_title",
                               .defaultPageFont = "ta_font_cg1",
                               .pianoKey = "scenePianoSoundFlag",
                               .defaultBgm = 1,
                               .coverCanBeOpaque = false,
                               .greyCanBeTransparent = false}) {}

void SelectScene::Init() {
  // The mask and the replay mark are set in OnFinished and have to be taken back here, or they
  // would still hold in the list.
  game_.SetLayerOffMask(0);
  game_.StopAllSounds();
  game_.ResetToStart();
  game_.SetSceneReplay(false);
  sceneToReplay_.reset();
  onScene_ = false;
  voice_.reset();
  const int chara = game_.GetGalleryChoice().sceneChara;
  // The page is handed back as it was, so the player returns to the same part of the list.
  Show({.chara = chara,
        .entryCount = game_.GetSceneCount(chara),
        .percent = game_.GetSceneCharaPercent(chara)},
       GetPage());
}

bool SelectScene::IsSeen(int scene) const { return game_.IsSceneSeen(GetChara(), scene); }

const CSceneVoiceList::Entry& SelectScene::GetListEntry(int scene) const {
  return game_.GetSceneVoiceList().GetEntry(GetChara(), scene);
}

std::string SelectScene::GetThumbnailName(int scene) const {
  return "sc\\" + GetListEntry(scene).name;
}

void SelectScene::PrintCaption(int scene, Point at) const {
  if (!IsSeen(scene)) return;
  at = at + kCommentOffset;
  for (const std::string& line : GetListEntry(scene).comments) {
    // The lines are 16 apart and begin 2 in from the corner, so the third is at 2 + 2 * 16 = 34
    // below the top.
    game_.GetTextPrinter().Print(at, line, {.size = kCommentSize});
    at.y += kCommentSize;
  }
}

void SelectScene::OnHover(int scene, bool changed, bool settled) {
  const bool wasOnScene = std::exchange(onScene_, scene != kNoGalleryItem);
  // Going straight to another scene replaces the waiting voice and starts the count afresh, so
  // passing over several scenes does not play them all.
  if (onScene_ && changed && settled) voice_ = {scene, kVoiceDelay};
  if (wasOnScene && !onScene_) {
    // A voice still waiting has not begun, so dropping it is enough. Sound is cut only when the
    // wait was already over.
    if (!voice_) game_.OnCutSound();
    voice_.reset();
  }
  CountVoiceDown();
}

void SelectScene::CountVoiceDown() {
  // The call that sets the voice counts as well: 16 becomes 15 at once, and the voice plays on the
  // 16th call.
  if (!voice_ || --voice_->frames > 0) return;
  const std::string& name = GetListEntry(voice_->scene).voice;
  if (!name.empty() && !game_.IsVoiceMuted(name)) game_.PlayVoice(name);
  voice_.reset();
}

int SelectScene::Open(int scene) {
  sceneToReplay_ = scene;
  return ExitMode(kNoMode);
}

void SelectScene::OnFinished() {
  // The screen can also finish without a click on a scene, as when the player goes back, and then
  // there is nothing to start.
  if (!sceneToReplay_) return;
  // Emptied as it is read, so that one click starts one replay.
  const int scene = *std::exchange(sceneToReplay_, std::nullopt);
  game_.GetGalleryChoice().sceneNumber = scene;
  game_.ResetFrameTime();
  game_.SetBackScriptActive(false);
  game_.SetSceneReplay(true);
  game_.SetLayerOffMask(static_cast<int>(GetListEntry(scene).flags));
  if (game_.StartSceneReplay()) {
    game_.StopBgm();
  } else {
    // Entering the list again undoes all of the above, and the exit fade.
    game_.SetNextMode(kModeSelectScene);
  }
}

}  // namespace hextale
