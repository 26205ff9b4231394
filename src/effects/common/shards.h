// The fixed pattern of cracks along which the screen breaks, in the shatter effect and in the
// shatter transition.
#pragma once

#include <span>
#include <vector>

#include "base/geometry.h"

namespace hextale {

class CPicture;

/// In pixels per frame.
struct ShardVelocity {
  float x = 0;
  float y = 0;
};

class Shard {
 public:
  /// The speed of a shard that lies at the very point of the blow.
  static constexpr int kBaseSpeed = 30;

  /// The outline starts at the top and runs down the left side; each row crosses it only once.
  explicit Shard(std::span<const Point> outline);

  /// Straight away from `origin`, and the faster the farther off the shard lies.
  ShardVelocity VelocityFrom(Point origin, int percent) const;

  /// Copies the shard to the screen, `shift` away from its place. The pattern's corner lies at
  /// `origin` of the picture, which must not be paletted; what it does not cover is left out.
  void Draw(const CPicture& picture, Point origin, Point shift) const;

 private:
  Point center_;
  std::vector<Rect> spans_;  ///< Each one row high.
};

/// The 32 shards, in drawing order.
std::span<const Shard> GetShards();

}  // namespace hextale
