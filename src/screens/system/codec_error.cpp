/*
 * Runs a screen with a dialog picture and three buttons, two of which go on to the next mode while
 * the third asks the game to close. Init puts the dialog into the captured background when there
 * is no back script; otherwise Print draws it anew over the script's picture. Calc turns a
 * button's code into the mode to enter.
 */
#include "screens/system/codec_error.h"

#include "core/engine/common_game.h"
#include "media/graphics/screen.h"
#include "media/movie/movie_player.h"

namespace hextale {
namespace {

enum Button { kNotButton, kCanButton, kExitButton };

constexpr int kFirstSharedPicture = 3;
constexpr int kCentered = -999;

}  // namespace

CodecError::CodecError(CCommonGame& game) : CModeBase(game, kModeCodecError) {
  LoadSettings("CodecError");
  ReadBackScriptSettings();
  ReadMustAllPrintFlag();
  ReadFadeSettings();
  ReadVoiceSettings();
  // The names stand in the order of the Button enum, whose values index this array and are
  // compared with the results in Calc.
  buttons_ =
      CButtonArray(settings_, {"notButton", "canButton", "exitButton"}, GetWidgetBackground());
  buttons_->UseSharedPictures(kFirstSharedPicture);
}

void CodecError::Init() {
  if (settings_.GetFlag("dialogFlag", true)) LoadDialog();
  if (!HasBackScript()) {
    // The buttons erase themselves with the background, so the dialog has to be part of it.
    LoadBackgroundPicture(settings_.GetString("filenameBG", "CodecError"));
    commonBack_.PutWhole({}, /*transparent=*/false);
    PrintDialog();
    commonBack_.CaptureScreen();
  }
  buttons_->LoadPictures();
  (*buttons_)[kCanButton].SetEnable(game_.GetCodecLevel() != kCodecCannotOpen);
  buttons_->Reset();
}

int CodecError::Calc() {
  const int button = HandleButtonCode(buttons_->Calc(input_));
  if (button == kNotButton || button == kCanButton) {
    return ExitMode(GetSettingMode("nextMode", kModeLogo));
  }
  // Closing is only posted here, so the screen returns kNoMode and stays current for now.
  if (button == kExitButton) game_.PostClose();
  return kNoMode;
}

void CodecError::Print() {
  PrintBackground();
  if (HasBackScript()) PrintDialog();
  buttons_->Print();
}

void CodecError::LoadDialog() {
  dialog_.Load("sys\\" + settings_.GetString("filenameDialog", "ta_dialog5"));
  dialogPosition_ = settings_.GetPoint("dialogPrint*", {kCentered, kCentered});
  // Each coordinate is centred on its own, so the settings may fix one and leave the other. The
  // picture must be loaded by now, as its size is needed.
  if (dialogPosition_.x == kCentered) dialogPosition_.x = (kScreenWidth - dialog_.GetWidth()) / 2;
  if (dialogPosition_.y == kCentered) dialogPosition_.y = (kScreenHeight - dialog_.GetHeight()) / 2;
}

void CodecError::PrintDialog() const { dialog_.PutWhole(dialogPosition_, /*transparent=*/true); }

}  // namespace hextale
