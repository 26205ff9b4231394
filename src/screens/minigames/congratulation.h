#pragma once

#include <string_view>

#include "media/graphics/picture.h"

namespace hextale {

/// The picture that bounces about over a cleared mini game.
class Congratulation {
 public:
  /// `sys\NAME`; nothing shows when it does not load.
  explicit Congratulation(std::string_view name);

  void Restart();
  void Move();
  void Print() const { picture_.PutWhole(position_, /*transparent=*/true); }
  Point GetPosition() const { return position_; }

 private:
  void MoveAcross(int rightmost);
  void Fall(int lowest);

  CPicture picture_;
  Point position_;
  Point velocity_;
};

}  // namespace hextale
