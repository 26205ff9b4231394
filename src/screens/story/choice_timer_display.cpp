/*
 * Draws the time left for a choice in a look that the constructor reads from the settings. Print
 * is handed the times on each call and keeps none: it turns them into tenths of a second for the
 * bar or the frames, which depend on the share that is left, while the digits are taken from the
 * milliseconds.
 */
#include "screens/story/choice_timer_display.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "media/graphics/picture_caches.h"
#include "media/graphics/primitives.h"
#include "settings/settings_view.h"
#include "widgets/anime_counter.h"

namespace hextale {
namespace {

constexpr int kMsPerSecond = 1000;
constexpr int kMsPerTenth = 100;

/// Any other style from kThousandths on shows thousandths too.
enum DigitStyle { kSeconds = 2, kThousandths, kHundredths, kTenths };

}  // namespace

ChoiceTimerDisplay::ChoiceTimerDisplay(const CSettingsView& settings)
    : type_(settings.GetInt("timerPrintType", kColorBar)),
      at_(settings.GetPoint("timerPrint*")),
      shrinksFrom_(settings.GetInt("timerBarHoukou", kRight)),
      startColor_(settings.GetRgb("timerColor*1", {0, 255, 0})),
      endColor_(settings.GetRgb("timerColor*2", {255, 0, 0})),
      frameCount_(settings.GetInt("timerPicNumber", 1, 1, INT32_MAX)) {
  // For the simpler types picture_ stays null. The picture's size is just the default for
  // timerPicSize, so a sheet of several frames needs that setting, or the whole sheet counts as
  // one frame.
  if (type_ >= kPictureBar) {
    picture_ = &GetSystemPicture(settings.GetString("fileNameTimer"));
    size_ = picture_->GetSize();
  }
  size_ = settings.GetSize("timerPicSize*", size_);
  ReadDigits(settings);
}

void ChoiceTimerDisplay::ReadDigits(const CSettingsView& settings) {
  const int style = settings.GetInt("timerTimePrintFlag");
  // Both digit printers stay empty, and Print skips them.
  if (style < kSeconds) return;
  const std::string font = settings.GetString("fileNameTimerTime");
  const Size cell = settings.GetSize("timerTimeFontSize*", {16, 16});
  const int digits = settings.GetInt("timerTimeKeta", 3);
  const int advance = settings.GetInt("timerTimeFontNextX", cell.w);
  const Point at = settings.GetPoint("timerTimePrint*");
  seconds_ = Digits{CNumberPrinter({.font = &GetSystemPicture(font),
                                    .digitSize = cell,
                                    .digits = digits,
                                    .advance = advance,
                                    .zeroFill = settings.GetFlag("timerTimeUpzeroFlag"),
                                    .leftAlign = settings.GetFlag("timerTimeLeftFlag")}),
                    at};
  if (style < kThousandths) return;

  // The unit divides what is left after whole seconds: 3456 ms leave 456, which shows as 4 in
  // tenths, 45 in hundredths and 456 in thousandths.
  fractionUnitMs_ = style == kTenths ? 100 : style == kHundredths ? 10 : 1;
  const int fractionDigits = style == kTenths ? 1 : style == kHundredths ? 2 : 3;
  // What is not set follows the seconds. The default place is just behind them: 3 digits of 16
  // pixels put it 48 to the right.
  fraction_ = Digits{
      CNumberPrinter({.font = &GetSystemPicture(settings.GetString("fileNameTimerTime2", font)),
                      .digitSize = settings.GetSize("timerTimeFontSize*2", cell),
                      .digits = settings.GetInt("timerTimeKeta2", fractionDigits),
                      .advance = settings.GetInt("timerTimeFontNextX2", advance)}),
      settings.GetPoint("timerTimePrint*2", at + Point{digits * cell.w, 0})};
}

void ChoiceTimerDisplay::Print(int remainingMs, int limitMs) const {
  // A limit under 100 ms would become 0 here, and the shares below divide by it.
  const int limit = std::max(limitMs / kMsPerTenth, 1);
  const int remaining = std::clamp(remainingMs / kMsPerTenth, 0, limit);
  const Rect bar = GetBar(remaining, limit);
  switch (type_) {
    case kColorBar:
      FillBox(bar.Moved(at_), GetBarColor(remaining, limit));
      break;
    case kPictureBar:
      // Adding the bar's origin keeps the remaining part where it lies in the whole picture, so
      // the picture is covered up rather than moved.
      picture_->Put(at_ + bar.Origin(), bar, /*transparent=*/true);
      break;
    case kFrames: {
      // At full time the share equals frameCount_, one past the last frame. With 8 frames, 25 of
      // 50 tenths give frame 4, and 50 of 50 give 8, which is cut to 7.
      const int frame = std::min(MulDiv(frameCount_, remaining, limit), frameCount_ - 1);
      picture_->Put(at_, GetFrameCell(frame), /*transparent=*/true);
      break;
    }
    case kFadingFrames:
      PrintFadingFrames(remaining, limit);
      break;
    default:
      break;
  }
  if (seconds_) seconds_->printer.Print(seconds_->at, remainingMs / kMsPerSecond);
  if (fraction_) {
    fraction_->printer.Print(fraction_->at, remainingMs % kMsPerSecond / fractionUnitMs_);
  }
}

// The named side is the one that moves inwards. For a size of 100 x 32 with 10 of 40 tenths left,
// kLeft gives 25 pixels starting at x 75, and kTop gives 8 rows starting at y 24.
Rect ChoiceTimerDisplay::GetBar(int remaining, int limit) const {
  const int width = MulDiv(size_.w, remaining, limit);
  const int height = MulDiv(size_.h, remaining, limit);
  switch (shrinksFrom_) {
    case kTop:
      return {0, size_.h - height, size_.w, height};
    case kBottom:
      return {0, 0, size_.w, height};
    case kLeft:
      return {size_.w - width, 0, width, size_.h};
    default:
      return {0, 0, width, size_.h};
  }
}

Rgb ChoiceTimerDisplay::GetBarColor(int remaining, int limit) const {
  const auto mix = [&](int from, int to) {
    // The share is that of the time gone, so a full bar has the start colour. With the default
    // colours and 2 of 5 tenths left, red is 153 and green 255 - 153 = 102.
    return from + MulDiv(to - from, limit - remaining, limit);
  };
  return {mix(startColor_.r, endColor_.r), mix(startColor_.g, endColor_.g),
          mix(startColor_.b, endColor_.b)};
}

void ChoiceTimerDisplay::PrintFadingFrames(int remaining, int limit) const {
  const int last = frameCount_ - 1;
  // Time is split between the steps from frame to frame, one fewer than the frames. For 6 frames
  // and a limit of 50, a step is 10 tenths, so 34 left give frame 3 at 60 percent, blended with
  // frame 4. The minimum of 1 covers limits shorter than the number of steps.
  const int perFrame = last > 0 ? std::max(limit / last, 1) : 1;
  const int frame = std::min(remaining / perFrame, last);
  // The last frame has no next one to blend with, so it stays at 100 percent.
  const int intoNext = frame < last ? remaining % perFrame : 0;
  PutFadingPatterns(*picture_, at_, GetFrameCell(frame), GetFrameCell(frame + 1).Origin(),
                    MulDiv(perFrame - intoNext, 100, perFrame));
}

Rect ChoiceTimerDisplay::GetFrameCell(int frame) const {
  const int columns = std::max(Divide(picture_->GetWidth(), size_.w), 1);
  const int rows = std::max(Divide(picture_->GetHeight(), size_.h), 1);
  // Frames run row by row: with 2 columns, frame 5 is in column 1 of row 2. Rows past the sheet's
  // end fall back to its last row.
  return Rect::At({frame % columns * size_.w, std::min(frame / columns, rows - 1) * size_.h},
                  size_);
}

}  // namespace hextale
