/*
 * Gives a screen its back button and its pair of arrows, either built for that screen or borrowed
 * from the game, and turns button codes into sounds and results. The two create methods may run in
 * either order, since each rebuilds the group from both pointers. Pictures and the back button's
 * position follow in PrepareButtonGroup.
 */
#include "core/engine/common_game.h"
#include "core/engine/mode_base.h"
#include "media/graphics/picture_caches.h"

namespace hextale {
namespace {

enum ButtonType { kOwnButton, kSharedButton };

constexpr int kBackButtonPicture = 0;
constexpr int kFirstArrowPicture = 1;

int GetSoundOf(const CButtonSetup& button, ButtonCode code) {
  switch (GetButtonCodeKind(code)) {
    case ButtonCodeKind::kClicked:
      return button.clickSound;
    case ButtonCodeKind::kRefused:
      return button.badSound;
    case ButtonCodeKind::kCursorIn:
      // With an enterWait other than 0 this gives no sound, and exitWait does the same for the
      // cursor leaving.
      return button.enterWait == 0 ? button.enterSound : 0;
    case ButtonCodeKind::kCursorOut:
      return button.exitWait == 0 ? button.exitSound : 0;
    case ButtonCodeKind::kSoundOnly:
      return GetButtonCodeSound(code);
    default:
      return 0;
  }
}

}  // namespace

const CPicture* CModeBase::GetWidgetBackground() const {
  return HasBackScript() ? nullptr : &commonBack_;
}

void CModeBase::CreateBackButton() {
  const int type = settings_.GetInt("backButtonType", kOwnButton);
  if (type == kOwnButton) {
    const bool erases = !settings_.GetFlag("backButtonBGNotUse");
    backButton_ =
        &ownBackButton_.emplace(settings_, "back", erases ? GetWidgetBackground() : nullptr);
    backButton_->SetPicture(&GetSharedPicture(kBackButtonPicture));
  } else if (type == kSharedButton) {
    backButton_ = game_.GetSharedBackButton();
  }
  buttonGroup_ = {backButton_, upDownButtons_};
}

void CModeBase::CreateUpDownButtons() {
  if (settings_.GetInt("updownButtonType", kOwnButton) == kOwnButton) {
    upDownButtons_ = &ownUpDownButtons_.emplace(settings_, GetWidgetBackground());
    upDownButtons_->UseSharedPictures(kFirstArrowPicture);
    upDownButtons_->SetPosition(settings_.GetPoint("upPrint*"), settings_.GetPoint("downPrint*"));
  } else if (settings_.GetInt("backButtonType", kOwnButton) == kSharedButton) {
    // Shared arrows come only along with a shared back button: with updownButtonType 1 and
    // backButtonType 0, the pointer stays null.
    upDownButtons_ = game_.GetSharedUpDownButtons();
  }
  buttonGroup_ = {backButton_, upDownButtons_};
}

void CModeBase::PrepareButtonGroup() {
  if (backButton_) {
    backButton_->LoadPicture();
    // Needed on each entry, since a shared button may still stand where another screen put it.
    backButton_->SetPosition(settings_.GetPoint("backPrint*"));
  }
  if (upDownButtons_) upDownButtons_->LoadPictures();
  buttonGroup_.Reset();
}

std::optional<int> CModeBase::CalcOptionButton() {
  const ButtonCode code = game_.CheckOptionButton();
  // Handling the code first plays its sound in any case. Only a decision of value 0 opens the
  // menu; a button still held gives kNoMode, so the screen stays, and nullopt lets the caller go
  // on with its own step.
  if (HandleButtonCode(code) == 0) return game_.EnterSystemScreen(kModeSystemMenu, GetModeNumber());
  if (IsBeingPushed(code)) return kNoMode;
  return std::nullopt;
}

int CModeBase::HandleButtonCode(ButtonCode code) {
  PlayWidgetSound(GetButtonCodeSound(code), GetButtonCodeVolumeType(code));
  return IsDecided(code) ? GetButtonCodeValue(code) : -1;
}

void CModeBase::PlayButtonSound(const CButton& button, ButtonCode code) {
  PlayWidgetSound(GetSoundOf(button.GetSetup(), code), button.GetSetup().volumeType);
}

void CModeBase::PlayWidgetSound(int sound, int volumeType) {
  // Settings count sounds from 1 and use 0 for silence, so 3 plays system sound 2.
  if (sound > 0) game_.PlaySystemSound(sound - 1, /*asVoice=*/volumeType != 0);
}

}  // namespace hextale
