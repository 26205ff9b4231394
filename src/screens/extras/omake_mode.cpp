/*
 * Runs the extras menu. Init sets the row and which of the fixed buttons exist, and Calc lets the
 * entrance play out before the menu takes input. A decided button goes to Choose, which gives the
 * next mode for the fixed columns; a further button either opens a special mode or starts a script
 * with its number while this screen stays.
 */
#include "screens/extras/omake_mode.h"

#include "core/engine/common_game.h"

namespace hextale {
namespace {

// These are the menu's column numbers, and the buttons added by the settings follow from 4.
enum Column { kCgGallery, kSceneGallery, kMusicRoom, kBack, kFirstExtraButton };

constexpr int kFirstButtonPicture = 3;

}  // namespace

COmakeMode::COmakeMode(CCommonGame& game) : CModeBase(game, kModeOmake) {
  LoadUsualSettings("omake", /*defaultBgm=*/1, /*restartsBgm=*/true);
  ReadMiniGameFlag();
  entrance_ = MenuEntrance(settings_);
  menu_.emplace(CMenuLayout(settings_, kFirstExtraButton), GetWidgetBackground());
  menu_->UseSharedPictures(kFirstButtonPicture);
  // A right click thus stands for kBack, which Choose turns into the title screen.
  menu_->SetRightClickTrigger(kBack);
  rowVariable_ = FindVariable(menu_->GetLayout().GetCheckVarName());
  extraButtonVariable_ = FindVariable(menu_->GetLayout().GetReturnVarName());
}

void COmakeMode::Init() {
  entrance_.Restart();
  game_.ResetFrameTime();
  game_.StopSkipRun();
  game_.SetSystemScriptMode(false);
  LoadBackgroundPicture(settings_.GetString("filenameBG", "title_bg2"));
  menu_->SetRow(game_.GetVarOrZero(rowVariable_));
  menu_->Reset();
  menu_->SetExist(kCgGallery, settings_.GetFlag("cgModeExistFlag", true));
  menu_->SetExist(kSceneGallery, settings_.GetFlag("sceneModeExistFlag", true));
  menu_->SetExist(kMusicRoom, settings_.GetFlag("bgmModeExistFlag", true));
  menu_->LoadPictures();
  game_.OnCutSound();
}

int COmakeMode::Calc() {
  if (!entrance_.IsOver()) {
    entrance_.Advance(mouse_);
    return kNoMode;
  }
  const ButtonCode code = menu_->Calc(input_);
  game_.PlaySettingSound(GetButtonCodeSound(code));
  return IsDecided(code) ? Choose(GetButtonCodeValue(code)) : kNoMode;
}

int COmakeMode::Choose(int column) {
  game_.SetBackScriptActive(false);
  game_.ResetFrameTime();
  switch (column) {
    case kCgGallery:
      // With the flag set, the choice of a character is skipped and the list opens for character
      // 0.
      if (!settings_.GetFlag("autoCGCharaFlag")) return ExitMode(kModeSelectCgChara);
      game_.GetGalleryChoice().cgChara = 0;
      return Visit(kModeSelectCg);
    case kSceneGallery:
      if (!settings_.GetFlag("autoSceneCharaFlag")) return ExitMode(kModeSelectSceneChara);
      game_.GetGalleryChoice().sceneChara = 0;
      return Visit(kModeSelectScene);
    case kMusicRoom:
      return ExitMode(kModeListenBgm);
    case kBack:
      return ExitMode(kModeTitle);
    default:
      return ChooseExtra(column - kFirstExtraButton);
  }
}

int COmakeMode::ChooseExtra(int extraButton) {
  game_.SetSceneReplay(false);
  const int mode = menu_->GetLayout().GetExtButtonSpecialMode(extraButton);
  // Without a special mode the button's number is passed on counted from 1: column 5 is extra
  // button 1 and passes 2.
  if (mode > 0) return Visit(mode);
  // This screen stays until the script opens another, and must not decide again meanwhile.
  menu_->Reset();
  game_.StartNewGame(/*stopMusic=*/false, extraButtonVariable_, extraButton + 1);
  return kNoMode;
}

void COmakeMode::Print() {
  PrintBackground();
  entrance_.Print(*menu_);
}

void COmakeMode::PrintForCapture() {
  menu_->Idle();
  CModeBase::PrintForCapture();
}

}  // namespace hextale
