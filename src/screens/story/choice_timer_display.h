#pragma once

#include <optional>

#include "base/color.h"
#include "widgets/number_printer.h"

namespace hextale {

class CSettingsView;

/// Shows how much time is left for a choice: as a bar or a changing picture, and in digits.
class ChoiceTimerDisplay {
 public:
  explicit ChoiceTimerDisplay(const CSettingsView& settings);

  void Print(int remainingMs, int limitMs) const;

 private:
  enum Type { kNone, kColorBar, kPictureBar, kFrames, kFadingFrames };
  enum ShrinksFrom { kTop, kRight, kBottom, kLeft };

  struct Digits {
    CNumberPrinter printer;
    Point at;
  };

  void ReadDigits(const CSettingsView& settings);

  // These take tenths of a second.
  /// What is left of the bar, measured from its corner.
  Rect GetBar(int remaining, int limit) const;
  Rgb GetBarColor(int remaining, int limit) const;
  void PrintFadingFrames(int remaining, int limit) const;

  Rect GetFrameCell(int frame) const;

  int type_;
  Point at_;
  Size size_{100, 32};
  int shrinksFrom_;
  Rgb startColor_;
  Rgb endColor_;
  const CPicture* picture_ = nullptr;
  int frameCount_;
  std::optional<Digits> seconds_;
  std::optional<Digits> fraction_;
  int fractionUnitMs_ = 1;
};

}  // namespace hextale
