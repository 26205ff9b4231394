// The scenes that the gallery offers, and their replay.

#include "base/arithmetic.h"
#include "base/text.h"
#include "core/engine/common_game.h"
#include "core/engine/completion.h"
#include "core/engine/mode_base.h"
#include "core/engine/progress_state.h"
#include "core/engine/script_state.h"
#include "core/engine/story_screens.h"
#include "core/save/system_file.h"
#include "media/graphics/screen.h"
#include "platform/platform.h"

namespace hextale {
namespace {

// Replays load their script at level 1, which leaves the script held at level 0 in place.
constexpr int kReplayLevel = 1;

}  // namespace

const CSceneVoiceList& CCommonGame::GetSceneVoiceList() const { return progress_->sceneVoices; }

int CCommonGame::GetSceneCharaCount() const { return progress_->scenes.GetGroupCount(); }

// Without a scene table every group counts as having one scene.
int CCommonGame::GetSceneCount(int group) const {
  return progress_->hasSceneTable ? progress_->scenes.GetSceneCount(group) : 1;
}

int CCommonGame::GetMarkedSceneCount(int group) const {
  return progress_->scenes.GetMarkedSceneCount(group);
}

bool CCommonGame::IsSceneMarked(int group, int scene) const {
  return progress_->scenes.IsSceneMarked(group, scene);
}

// A scene is seen once the film flag of each required label is set; a label of -1 asks for
// nothing. With labels 10, -1 and 12 and a flag for 10 alone, the scene is unseen. A scene number
// out of range is unseen too, while a scene without labels counts as seen.
bool CCommonGame::IsSceneSeen(int group, int scene) const {
  const CSceneTable& table = progress_->scenes;
  if (!InRange(scene, table.GetSceneCount(group))) return false;
  const int script = table.GetSceneScript(group, scene);
  for (int part = 0; part < table.GetLabelCount(group, scene); ++part) {
    const int label = table.GetRequiredLabel(group, scene, part);
    if (label != -1 && !systemFile_.GetFilmFlag(script, label)) return false;
  }
  return true;
}

Completion CCommonGame::CountSeenScenes(int group) const {
  Completion count{.total = GetSceneCount(group)};
  for (int scene = 0; scene < count.total; ++scene) count.seen += IsSceneSeen(group, scene);
  return count;
}

int CCommonGame::GetSceneCharaPercent(int group) const { return CountSeenScenes(group).Percent(); }

// Adds up the counts before taking the percentage, so that large groups weigh more: 1 of 1 and 0
// of 3 scenes give 25, not the mean of 50.
int CCommonGame::GetScenePercent() const {
  Completion all;
  for (int group = 0; group < GetSceneCharaCount(); ++group) all += CountSeenScenes(group);
  return all.Percent();
}

bool CCommonGame::StartSceneReplay() {
  ResetOptionButton();
  ResetSceneButton();
  if (!EnterReplayPart(0)) {
    ShowBox(Cp932("シーン番号が変か、もしくは、コンパイルしたstoryeditが古いみたいですにゃ"),
            "ERROR");
    SetSceneReplay(false);
    return false;
  }
  SetScriptRunning(true);
  RequestFullRedraw();
  return true;
}

// False tells ActOnYield that no further part can be entered, and it then ends the replay.
bool CCommonGame::NextReplayScene() { return EnterReplayPart(story_.replayPart + 1); }

bool CCommonGame::EnterReplayPart(int part) {
  const CSceneTable& table = progress_->scenes;
  const int label = table.GetLabel(gallery_.sceneChara, gallery_.sceneNumber, part);
  const int script = table.GetSceneScript(gallery_.sceneChara, gallery_.sceneNumber);
  // The order matters: a negative label stops before anything is loaded, and the jump looks for
  // the label in the script just loaded. The part and the level change only after all three have
  // succeeded.
  if (label < 0 || !scripts_->Load(kReplayLevel, GetScriptList().GetCell(script)) ||
      !scripts_->levels[kReplayLevel].vm.JumpToScene(label)) {
    return false;
  }
  story_.replayPart = part;
  scripts_->level = kReplayLevel;
  return true;
}

void CCommonGame::EndSceneReplay() {
  if (auto* screen = GetModeAs<MessageScreen>(kModePrintMessage)) screen->PrepareExitScreen();
  // This ends the loop of RunScriptFrame, so no more of the script runs before the scene selection
  // takes over.
  SetScriptRunning(false);
  SetNextMode(kModeSelectScene);
}

}  // namespace hextale
