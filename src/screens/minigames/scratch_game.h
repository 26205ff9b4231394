#pragma once

#include <array>
#include <cstdint>

#include "base/geometry.h"
#include "screens/minigames/mini_game.h"

namespace hextale {

/// The left button rubs one picture away to reveal another, and the right button rubs it back. The
/// game has no end.
class CMiniGameScratch : public CMiniGame {
 public:
  explicit CMiniGameScratch(CMiniGameManager& manager);

  void Calc() override;
  void Print() override;

 private:
  static constexpr int kBrushSide = 64;

  void Start() override;
  void Brush(const CPicture& picture, Point center);

  /// How much of a picture one stroke rubs in, in 256ths.
  std::array<std::array<uint8_t, kBrushSide>, kBrushSide> brush_{};
  /// It holds the description pages until the first step.
  CPicture& canvas_;
  bool hasCanvas_ = false;
  Point lastMouse_;
  Rect brushed_;  ///< Since the last drawing.
};

}  // namespace hextale
