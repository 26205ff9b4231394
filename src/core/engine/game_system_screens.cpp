/*
 * Moves play from a text mode to the load, save, configuration and system menu screens, by
 * shortcut key or on request. Both ways store a save snapshot before they leave and set the mode
 * to return to. Where a thumbnail is wanted, it is made while the text mode is still on the
 * screen.
 */
#include "core/engine/common_game.h"
#include "core/engine/mode_base.h"
#include "media/graphics/screen.h"
#include "media/graphics/thumbnail.h"

namespace hextale {
namespace {

int GetThumbnailReduction(const CSettingsView& settings) {
  return settings.GetInt("miniCGReduce", 6);
}

}  // namespace

int CCommonGame::CheckShortcutKeys(int mode) {
  const bool inReplay = IsSceneReplay();
  const bool wantsMenu =
      IsKeyTriggered('M') || IsKeyTriggered('O') || input_.mouse.IsClicked(kMiddleButton);
  const struct {
    bool wanted;
    int screen;
    const char* soundKey;
  } shortcuts[] = {
      {IsKeyTriggered('L') && !inReplay, kModeLoad, "shortCutLoadSound"},
      {IsKeyTriggered('S') && !inReplay, kModeSave, "shortCutSaveSound"},
      {IsKeyTriggered('C'), kModeConfig, "shortCutConfigSound"},
      {wantsMenu, kModeSystemMenu, "shortCutSystemMenuSound"},
  };
  // The first wanted entry whose screen exists wins, so with L and S pressed together, load is
  // opened.
  for (const auto& [wanted, screen, soundKey] : shortcuts) {
    if (!wanted || !GetMode(screen)) continue;
    StoreSaveSnapshot();
    PlaySettingSound(settings_.GetInt(soundKey, settings_.GetInt("shortCutSystemMenuSound", 1)));
    if (screen == kModeSystemMenu) {
      // This readies the thumbnail and the return modes of all four screens, where the other
      // shortcuts set only their own.
      PrepareSystemScreens(mode);
      return screen;
    }
    if (screen == kModeSave) {
      SetSavedTextMode(mode);
      MakeMiniCg();
    }
    SetReturnModeOf(screen, mode);
    if (CModeBase* object = GetMode(mode)) object->CreateExitScreen();
    return screen;
  }
  return kNoMode;
}

int CCommonGame::EnterSystemScreen(int result, int mode) {
  // Mode 0 stands for the last text mode.
  if (mode == 0) mode = GetLastTextMode();
  StoreSaveSnapshot();
  PrepareSystemScreens(mode);
  if (CModeBase* object = GetMode(mode)) object->CreateExitScreen();
  RequestFullRedraw();
  return result;
}

void CCommonGame::MakeMiniCg() {
  // The overlays come off first, or the thumbnail would show them.
  EraseOverlays();
  miniCg_ = MakeThumbnail(GetThumbnailReduction(settings_));
}

Size CCommonGame::GetMiniCgSize() const {
  return GetThumbnailSize(GetThumbnailReduction(settings_));
}

void CCommonGame::PrepareSystemScreens(int mode) {
  SetSavedTextMode(mode);
  MakeMiniCg();
  for (const int screen : {kModeSave, kModeLoad, kModeConfig, kModeSystemMenu}) {
    SetReturnModeOf(screen, mode);
  }
}

}  // namespace hextale
