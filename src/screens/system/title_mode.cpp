/*
 * Runs the title menu: Calc plays the entrance first, then turns a decided button into the mode to
 * go to. A new game starts in two steps: LeaveForNewGame notes the choice in newGame_ and leaves
 * without a next mode, and OnFinished then starts the game from that note. Init clears the note
 * and the frame count, so neither carries over from an earlier showing.
 */
#include "screens/system/title_mode.h"

#include "core/engine/common_game.h"

namespace hextale {
namespace {

// Numbers from kFirstExtraButton (5) on are extra buttons: item 7 is extra button 2, which can
// start a new game in extra mode 3.
enum Item { kNewGame, kLoad, kConfig, kExtras, kQuit, kFirstExtraButton };

constexpr int kFirstItemPicture = 3;

}  // namespace

CTitleMode::CTitleMode(CCommonGame& game) : CModeBase(game, kModeTitle) {
  LoadUsualSettings("title");
  ReadMiniGameFlag();
  entrance_ = MenuEntrance(settings_);
  restartFrames_ = settings_.GetInt("autoRestartTime");
  endsWithBackScript_ = settings_.GetFlag("scriptEndIsModeEnd");

  menu_.emplace(CMenuLayout(settings_, kFirstExtraButton), GetWidgetBackground());
  menu_->UseSharedPictures(kFirstItemPicture);
  rowVariable_ = FindVariable(menu_->GetLayout().GetCheckVarName());
  extraModeVariable_ = FindVariable(menu_->GetLayout().GetReturnVarName());
}

void CTitleMode::Init() {
  newGame_.reset();
  entrance_.Restart();
  framesShown_ = 0;
  game_.SetLayerOffMask(0);
  game_.CountTitleVisit();
  game_.StopAllSounds();
  game_.ResetToStart();
  game_.ResetFrameTime();
  LoadBackgroundPicture(settings_.GetString("filenameBG", "title_bg"));
  menu_->SetRow(game_.GetVarOrZero(rowVariable_));
  menu_->LoadPictures();
  menu_->Reset();
  game_.OnCutSound();
}

int CTitleMode::Calc() {
  if (!entrance_.IsOver()) {
    entrance_.Advance(mouse_);
  } else if (const int item = HandleButtonCode(menu_->Calc(input_)); item != -1) {
    return Choose(item);
  }
  // Also reached while the entrance plays, so those frames count towards the restart.
  return IsTimeToRestart() ? ExitMode(GetSettingMode("restartNextMode", kModeNothing)) : kNoMode;
}

bool CTitleMode::IsTimeToRestart() {
  // A time of 0 or less turns the timer off and leaves the count alone; with 600, the 600th call
  // after Init returns true.
  if (restartFrames_ > 0 && ++framesShown_ >= restartFrames_) return true;
  return endsWithBackScript_ && backScriptEnded_;
}

int CTitleMode::Choose(int item) {
  // A pushed item decides in every frame until the menu is reset, and this screen stays current
  // when the story stops before it shows anything, or while the program closes.
  menu_->Reset();
  game_.SetBackScriptActive(false);
  game_.ResetFrameTime();
  switch (item) {
    case kNewGame:
      return LeaveForNewGame(0);
    case kLoad:
      game_.StoreSaveSnapshot();
      game_.SetSceneReplay(false);
      return Visit(kModeLoad);
    case kConfig:
      game_.StoreSaveSnapshot();
      return Visit(kModeConfig);
    case kExtras:
      return ExitMode(kModeOmake);
    case kQuit:
      game_.PostClose();
      return kNoMode;
    default:
      return ChooseExtra(item - kFirstExtraButton);
  }
}

int CTitleMode::ChooseExtra(int extraButton) {
  game_.SetSceneReplay(false);
  const int mode = menu_->GetLayout().GetExtButtonSpecialMode(extraButton);
  // The 1 is added because extra mode 0 stands for the plain new game.
  return mode > 0 ? Visit(mode) : LeaveForNewGame(extraButton + 1);
}

int CTitleMode::LeaveForNewGame(int extraMode) {
  newGame_ = extraMode;
  return ExitMode(kNoMode);
}

void CTitleMode::OnFinished() {
  // Leaving for another screen sets no note, so no game starts here.
  if (!newGame_) return;
  if (fades_.exit.capturesScreen) CreateExitScreen();
  const int variable = *newGame_ > 0 ? extraModeVariable_ : -1;
  game_.StartNewGame(/*stopMusic=*/false, variable, *newGame_);
  newGame_.reset();
}

void CTitleMode::Print() {
  PrintBackground();
  entrance_.Print(*menu_);
}

}  // namespace hextale
