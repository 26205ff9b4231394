#pragma once

#include <string>
#include <vector>

#include "core/engine/mode_base.h"

namespace hextale {

/// Shows the logos one after another. Each fades in from a colour, stays, and fades out again.
class CLogoMode : public CModeBase {
 public:
  explicit CLogoMode(CCommonGame& game);

  void Init() override;
  int Calc() override;
  void Print() override;

 private:
  enum class Phase { kFadeIn, kKeep, kFadeOut };

  struct Fade {
    int frames = 0;
    Rgb color;
    bool usesCornerColor = false;  ///< The picture's top-left pixel takes the place of `color`.
  };

  struct Logo {
    std::string picture;
    int skippableFromRun = 1;  ///< Counting the runs that reached the title; 0 is never.
    Fade fadeIn;
    int keepFrames = 0;
    Fade fadeOut;
  };

  Logo ReadLogo(int number) const;
  /// `name` is "fadeIn" or "fadeOut".
  Fade ReadFade(std::string_view name, int number) const;

  bool IsSkipped() const;
  int GetPhaseLength() const;
  void EnterPhase(Phase phase);
  void LoadLogo(size_t index);
  /// Leaves the screen after the last logo.
  int NextLogo();
  void PrintFade(const Fade& fade, int shownFrames) const;

  std::vector<Logo> logos_;
  size_t current_ = 0;
  Phase phase_ = Phase::kFadeIn;
  int frame_ = 0;
};

}  // namespace hextale
