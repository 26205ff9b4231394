/*
 * Reads the list of logos from the settings once, at construction, and then plays it with one
 * phase and one frame counter. Calc counts frame_ up to the length of the phase and moves on
 * through EnterPhase or NextLogo, while Print only turns the same two values into a picture. The
 * current logo's picture sits in commonBack_, so LoadLogo has to run before anything is drawn.
 */
#include "screens/system/logo_mode.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/arithmetic.h"
#include "core/engine/common_game.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"
#include "media/graphics/screen_filters.h"

namespace hextale {
namespace {

constexpr int kMaxLogos = 100;

}  // namespace

CLogoMode::CLogoMode(CCommonGame& game) : CModeBase(game, kModeLogo) {
  LoadSettings("logo");
  ReadFadeSettings();
  ReadBgmSettings();
  // The lower limit of 1 keeps logos_ from being empty, which Init and every use of
  // logos_[current_] rely on.
  const int count = settings_.GetInt("logoNumber", 2, 1, kMaxLogos);
  for (int number = 1; number <= count; ++number) logos_.push_back(ReadLogo(number));
}

CLogoMode::Logo CLogoMode::ReadLogo(int number) const {
  Logo logo{.picture = fmt::format("sys\\logo{}", number),
            .fadeIn = ReadFade("fadeIn", number),
            .keepFrames = settings_.GetInt("defaultKeepTime", 20),
            .fadeOut = ReadFade("fadeOut", number)};
  if (settings_.GetFlag("useCustomFileFlag")) {
    logo.picture = settings_.GetString(fmt::format("filename{}", number), logo.picture);
  }
  if (settings_.GetFlag("useCustomSkipFlag")) {
    logo.skippableFromRun = settings_.GetInt(fmt::format("skipOK{}", number), 1);
  }
  if (settings_.GetFlag("useCustomTimeFlag")) {
    logo.keepFrames = settings_.GetInt(fmt::format("keepTime{}", number), logo.keepFrames);
  }
  return logo;
}

// The name is part of each key: "fadeIn" with number 3 reads defaultfadeInTime, then fadeInTime3
// and fadeInColor*3. A default stays in force where its custom flag is off or the numbered key is
// absent.
CLogoMode::Fade CLogoMode::ReadFade(std::string_view name, int number) const {
  Fade fade{.frames = settings_.GetInt(fmt::format("default{}Time", name), 10),
            .color = settings_.GetRgb(fmt::format("default{}Color*", name), kWhiteRgb),
            .usesCornerColor = settings_.GetFlag("defaultUseBGColor")};
  if (settings_.GetFlag("useCustomTimeFlag")) {
    fade.frames = settings_.GetInt(fmt::format("{}Time{}", name, number), fade.frames);
  }
  if (settings_.GetFlag("useCustomColorFlag")) {
    fade.color = settings_.GetRgb(fmt::format("{}Color*{}", name, number), fade.color);
  }
  if (settings_.GetFlag("useCustomBGColorFlag")) {
    fade.usesCornerColor =
        settings_.GetFlag(fmt::format("{}BGColorFlag{}", name, number), fade.usesCornerColor);
  }
  return fade;
}

void CLogoMode::Init() { LoadLogo(0); }

int CLogoMode::Calc() {
  if (IsSkipped()) return NextLogo();
  // The counter goes up before the test, so a phase of length 0 still takes one call.
  if (++frame_ >= GetPhaseLength()) {
    if (phase_ == Phase::kFadeOut) return NextLogo();
    EnterPhase(phase_ == Phase::kFadeIn ? Phase::kKeep : Phase::kFadeOut);
  }
  if (phase_ != Phase::kKeep) RequestFullRedraw();
  return kNoMode;
}

bool CLogoMode::IsSkipped() const {
  const int fromRun = logos_[current_].skippableFromRun;
  // The current run is counted in: with skipOK2 = 2, the second logo can be clicked away once one
  // earlier visit to the title is on record. The sum is 64 bits wide so that the largest count
  // cannot overflow.
  const int64_t thisRun = int64_t{game_.GetTitleVisitCount()} + 1;
  return fromRun != 0 && fromRun <= thisRun && mouse_.IsAnyClicked();
}

int CLogoMode::GetPhaseLength() const {
  const Logo& logo = logos_[current_];
  if (phase_ == Phase::kKeep) return logo.keepFrames;
  return phase_ == Phase::kFadeIn ? logo.fadeIn.frames : logo.fadeOut.frames;
}

void CLogoMode::EnterPhase(Phase phase) {
  phase_ = phase;
  frame_ = 0;
  RequestFullRedraw();
}

void CLogoMode::LoadLogo(size_t index) {
  current_ = index;
  commonBack_.Load(logos_[current_].picture);
  EnterPhase(Phase::kFadeIn);
}

int CLogoMode::NextLogo() {
  if (current_ + 1 < logos_.size()) {
    LoadLogo(current_ + 1);
    return kNoMode;
  }
  // What is still drawn from here on is the end of the last fade.
  EnterPhase(Phase::kFadeOut);
  // EnterPhase has just set the counter to 0, so this must come after it. At full length Print
  // gets 0 shown frames and draws the plain colour, even when a click cut the logo short.
  frame_ = GetPhaseLength();
  return ExitMode(GetSettingMode("nextMode", kModeTitle));
}

void CLogoMode::Print() {
  const Logo& logo = logos_[current_];
  switch (phase_) {
    case Phase::kFadeIn:
      return PrintFade(logo.fadeIn, frame_);
    case Phase::kKeep:
      return PrintBackground();
    case Phase::kFadeOut:
      return PrintFade(logo.fadeOut, logo.fadeOut.frames - frame_);
  }
}

void CLogoMode::PrintFade(const Fade& fade, int shownFrames) const {
  const bool usesCorner = fade.usesCornerColor && commonBack_.HasColors();
  FilterScreenFill(usesCorner ? ToRgb(commonBack_.GetPixels()[0]) : fade.color);
  // Frame 5 of 10 gives 50 percent. The divisor is at least 1, as a fade may be set to 0 frames.
  const int percent = MulDiv(shownFrames, 100, std::max(fade.frames, 1));
  if (percent >= 100) {
    commonBack_.PutWhole({}, /*transparent=*/false);
  } else if (percent > 0) {
    commonBack_.PutOpaqueTranslucent({}, commonBack_.GetRect(), percent);
  }
}

}  // namespace hextale
