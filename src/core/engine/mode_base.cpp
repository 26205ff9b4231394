/*
 * Runs the life of a mode around the methods its subclasses supply. GeneralInit sets it up, then
 * GeneralCalc and GeneralPrint call Calc and Print with hooks before and after them, and
 * FinishFrame reports the end. While a fade runs, it takes the place of both the mode's work and
 * its drawing. Fades go between two capture pictures, kBefore and kAfter, which are filled when a
 * mode is entered or left. A change of mode is asked for through ExitMode, whose result Calc must
 * pass on, and kNoMode means to stay.
 */
#include "core/engine/mode_base.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "base/arithmetic.h"
#include "core/engine/common_game.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"
#include "platform/platform.h"

namespace hextale {
namespace {

constexpr int kBefore = 0;
constexpr int kAfter = 1;

void FillPicture(CPicture& picture, Rgb color) {
  std::fill_n(picture.GetPixels(), kScreenPixels, ToPixel(color));
}

}  // namespace

CModeBase::CModeBase(CCommonGame& game, int modeNumber)
    : game_(game),
      input_(game.GetInputContext()),
      mouse_(game.GetMouseState()),
      commonBack_(game.GetCommonBackPicture()),
      commonParts_(game.GetCommonPartsPicture()),
      modeNumber_(modeNumber) {}

CModeBase::~CModeBase() = default;

int CModeBase::GetSettingMode(std::string_view key, int fallback) const {
  const int mode = ModeNameToNumber(settings_.GetString(key));
  // An unknown name, or a number outside 1 to kModeCount - 1, falls back.
  return mode > 0 && mode < kModeCount ? mode : fallback;
}

int CModeBase::FindVariable(std::string_view name) const {
  return name.empty() ? -1 : game_.GetVariableIndex(name);
}

void CModeBase::LoadUsualSettings(std::string_view name, int defaultBgm, bool restartsBgm) {
  // Comes first, because the readers below take their values from settings_.
  LoadSettings(name);
  ReadBackScriptSettings();
  ReadMustAllPrintFlag();
  ReadBgmSettings(defaultBgm, restartsBgm);
  ReadFadeSettings();
  ReadVoiceSettings();
}

void CModeBase::ReadVoiceSettings() {
  if (!settings_.GetFlag("enterExitVoiceFlag")) return;
  enterVoice_ = {settings_.GetString("enterVoiceFileName"),
                 settings_.GetInt("enterVoiceWaitTime", 20)};
}

void CModeBase::ReadBgmSettings(int defaultNumber, bool restartsByDefault) {
  // The fallback comes from the settings of the whole game, not from those of this mode.
  const int defaultFadeIn = game_.GetSettings().GetInt("defaultMusicFadeInTime");
  bgm_ = {.number = settings_.GetInt("bgmNumber", defaultNumber),
          .restart = settings_.GetFlag("bgmRestartFlag", restartsByDefault),
          .volume = settings_.GetInt("bgmVolume"),
          .loop = settings_.GetInt("bgmLoop"),
          .fadeInTime = settings_.GetInt("bgmFadeInTime", defaultFadeIn)};
}

void CModeBase::ReadBackScriptSettings() {
  // Without the flag backScript_ stays empty, and the mode uses its background picture.
  if (!settings_.GetFlag("backScriptFlag")) return;
  backScript_ = {settings_.GetString("backScriptName"),
                 settings_.GetFlag("backScriptLoopFlag", true)};
}

void CModeBase::GeneralInit() {
  finished_ = false;
  mouse_.Reset(/*full=*/false);
  enterVoice_.countdown = enterVoice_.waitFrames;
  game_.OnModeInit(modeNumber_);
  enterCountdown_ = exitCountdown_ = 0;
  drawState_ = DrawState::kNormal;
  BeforeInit();
  backScriptEnded_ = false;
  game_.SetBackScriptActive(HasBackScript());
  if (HasBackScript()) game_.LoadBackScript(backScript_->name);
  Init();
  AfterInit();
  // Comes after Init and AfterInit, because the enter screen is made by printing the mode once,
  // ready for use.
  if (fades_.enter.type != ModeFade::kNone) {
    enterCountdown_ = fades_.enter.frames;
    CreateEnterScreen();
  }
  StartModeBgm();
}

int CModeBase::GeneralCalc() {
  drawState_ = DrawState::kNormal;
  // Counts on through the enter fade as well. With a wait of 20, the voice starts in the 20th
  // call; with 0 it never does.
  if (enterVoice_.countdown > 0 && --enterVoice_.countdown == 0 && !enterVoice_.name.empty()) {
    game_.PlaySystemVoice(enterVoice_.name);
  }
  if (enterCountdown_ > 0) {
    // The mode's own Calc does not run until the fade is over.
    drawState_ = DrawState::kEnterFade;
    CountFadeDown(enterCountdown_);
    return kNoMode;
  }
  if (exitCountdown_ > 0) return CalcExitFade();
  if (leadsToMiniGames_ && game_.CheckMiniGameArea(modeNumber_)) {
    game_.SetReturnModeOf(kModeMiniGame, modeNumber_);
    return ExitMode(kModeMiniGame);
  }

  BeforeCalc();
  if (HasBackScript() && game_.IsBackScriptActive() && game_.StepBackScript(backScript_->loop)) {
    backScriptEnded_ = true;
  }
  const int next = Calc();
  AfterCalc();
  return next;
}

void CModeBase::GeneralPrint() {
  // A fade changes the whole screen, so a partial redraw would leave parts of an earlier step.
  if (mustAllPrint_ || drawState_ != DrawState::kNormal) RequestFullRedraw();
  if (drawState_ == DrawState::kEnterFade) return PrintEnterFade();
  if (drawState_ == DrawState::kExitFade) return PrintExitFade();
  BeforePrint();
  Print();
  AfterPrint();
}

void CModeBase::CalcAsSubMode(bool duringFade) {
  // Calls Calc alone, without the hooks, the fades or the back script. Unless duringFade is set, a
  // mode that is fading stands still.
  if (duringFade || (enterCountdown_ <= 0 && exitCountdown_ <= 0)) Calc();
}

void CModeBase::PrintAsSubMode(bool duringFade) {
  if (duringFade || drawState_ == DrawState::kNormal) Print();
}

void CModeBase::FinishFrame() {
  // Cleared before the call, so OnFinished runs once for each end.
  if (std::exchange(finished_, false)) OnFinished();
}

// Leaves for the given mode, at once or after a fade. With a fade it returns kNoMode, and
// GeneralCalc later returns the mode from CalcExitFade when the countdown is over.
int CModeBase::ExitMode(int mode) {
  RequestFullRedraw();
  game_.OnModeExit(mode);
  // Must be set before CreateExitScreen, which looks up the fade by it.
  exitCode_ = mode;
  const ModeFade& fade = fades_.GetExit(mode);
  if (fade.capturesScreen) CreateExitScreen();
  if (fade.type != ModeFade::kNone) {
    if (fade.frames > 0) {
      exitCountdown_ = fade.frames;
      return kNoMode;
    }
    // A fade without frames is over at once, and leaves what it would have left at its end.
    if (fade.fillsScreen) FillExitScreen();
  }
  SetFinished();
  game_.SetBackScriptActive(false);
  return mode;
}

int CModeBase::Visit(int mode) {
  game_.SetReturnModeOf(mode, modeNumber_);
  return ExitMode(mode);
}

void CModeBase::FillExitScreen() {
  FillPicture(game_.GetCapturePicture(kBefore), fades_.exit.color);
}

void CModeBase::StartModeBgm() {
  // Stopping first makes the same track begin again; otherwise one that is already playing goes on
  // untouched.
  if (bgm_.restart) game_.StopBgm();
  // The setting counts tracks from 1 and the game from 0, so bgmNumber 3 plays track 2, and 0
  // starts nothing.
  if (bgm_.number >= 1 && game_.GetCurrentBgm() != bgm_.number - 1) {
    game_.PlayBgm(bgm_.number - 1, bgm_.loop, bgm_.volume, bgm_.fadeInTime);
  }
}

void CModeBase::LoadBackgroundPicture(std::string_view name) {
  // PrintBackground draws the back script instead, so with one the picture is not needed.
  if (!HasBackScript()) commonBack_.Load(fmt::format("sys\\{}", name));
}

void CModeBase::PrintBackground() {
  if (HasBackScript()) {
    // The back script is drawn anew in each frame, while the still picture is needed only on a
    // full redraw.
    RequestFullRedraw();
    game_.PrintBackScript();
  } else if (IsFullRedraw()) {
    commonBack_.PutWhole({}, /*transparent=*/false);
  }
}

void CModeBase::PrintForCapture() {
  RequestFullRedraw();
  Print();
}

void CModeBase::CreateEnterScreen() {
  PrintForCapture();
  DebugLine("enterscreen::getscreen");
  game_.GetCapturePicture(kAfter).CaptureScreen();
  // Otherwise kBefore keeps what it held, such as the screen captured as the previous mode was
  // left.
  if (FadesInFromColor()) {
    FillPicture(game_.GetCapturePicture(kBefore), fades_.enter.color);
  }
}

void CModeBase::CreateExitScreen() {
  // The pointer and buttons must not be captured, or they would stand still in the fading picture.
  game_.EraseOverlays();
  BeforeExitScreen();
  DebugLine("exitscreen::getscreen");
  game_.GetCapturePicture(kBefore).CaptureScreen();
  const ModeFade& fade = fades_.GetExit(exitCode_);
  if (fade.type != ModeFade::kNone) FillPicture(game_.GetCapturePicture(kAfter), fade.color);
}

void CModeBase::CountFadeDown(int& countdown) {
  // A click of any button ends the fade at once.
  countdown = mouse_.IsAnyClicked() ? 0 : countdown - 1;
}

int CModeBase::CalcExitFade() {
  drawState_ = DrawState::kExitFade;
  CountFadeDown(exitCountdown_);
  if (exitCountdown_ > 0) return kNoMode;
  if (fades_.GetExit(exitCode_).fillsScreen) FillExitScreen();
  SetFinished();
  return exitCode_;
}

void CModeBase::PrintEnterFade() {
  const int length = fades_.enter.frames;
  // The countdown was already lowered in this frame. With 10 frames the first print has step 1 and
  // 10 percent, and the last has step 10 and 100 percent. A click brings the countdown to 0 and so
  // gives the end picture.
  const int step = length - enterCountdown_;
  PrintFade(fades_.enter.type, MulDiv(step, 100, length), step, length);
}

// The last frame of an exit must show its end, so the fade is one step shorter.
void CModeBase::PrintExitFade() {
  const ModeFade& fade = fades_.GetExit(exitCode_);
  const int length = std::max(fade.frames - 1, 1);
  const int step = fade.frames - exitCountdown_;
  // With 11 frames the length is 10: step 1 shows 0 percent, step 6 shows 50, and step 11 shows
  // 100. A transition is held at step 10, since it must not go past its length.
  PrintFade(fade.type, MulDiv(step - 1, 100, length), std::min(step, length), length);
}

void CModeBase::PrintFade(int type, int percent, int step, int length) {
  if (type == ModeFade::kCrossFade) {
    game_.GetCapturePicture(kBefore).PutScreenCrossFade(game_.GetCapturePicture(kAfter), percent);
  } else if (type > 0) {
    // Transition numbers start at 0 and fade types at 1. Here step and length are used, while the
    // cross fade goes by percent. Other types draw nothing.
    game_.PrintTransition(step, length, type - 1);
  }
}

}  // namespace hextale
