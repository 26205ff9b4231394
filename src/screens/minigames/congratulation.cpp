/*
 * Moves a bouncing picture one step per Move call, sideways first and then down under gravity,
 * with random speeds after a hit. The position is the picture's top-left corner. The constructor
 * only loads the picture, so Restart has to set position and speed before the first Move.
 */
#include "screens/minigames/congratulation.h"

#include "base/random.h"
#include "media/graphics/screen.h"
#include "widgets/drawing.h"

namespace hextale {
namespace {

constexpr Size kStandInSize{128, 32};
constexpr int kGravity = 2;
/// A bounce that would be slower than this gets a new kick.
constexpr int kWeakestBounce = 10;

int DrawSpeedAcross() { return Random() % 10 + 3; }

}  // namespace

Congratulation::Congratulation(std::string_view name) {
  if (!LoadSysPicture(picture_, name)) picture_ = CPicture(kStandInSize, /*withMask=*/true);
}

void Congratulation::Restart() {
  position_ = {kScreenWidth / 2, kScreenHeight / 2};
  velocity_ = {4, 0};
}

void Congratulation::Move() {
  MoveAcross(kScreenWidth - picture_.GetWidth());
  Fall(kScreenHeight - picture_.GetHeight());
}

void Congratulation::MoveAcross(int rightmost) {
  position_.x += velocity_.x;
  if (position_.x < 0) {
    position_.x = 0;
    velocity_.x = DrawSpeedAcross();
  }
  if (position_.x > rightmost) {
    position_.x = rightmost;
    velocity_.x = -DrawSpeedAcross();
  }
}

void Congratulation::Fall(int lowest) {
  velocity_.y += kGravity;
  position_.y += velocity_.y;
  if (position_.y < 0) {
    position_.y = 0;
    // Gravity makes this 3 in the next step, so the picture drops away from the top edge.
    velocity_.y = 1;
  }
  if (position_.y > lowest) {
    position_.y = lowest;
    const int keptPercent = Random() % 30 + 70;
    // Landing at 40 with 80 percent kept rebounds at 32. Landing at 12 with 75 percent gives 9,
    // which is too weak, so a kick of 20 to 69 replaces it.
    int bounce = keptPercent * velocity_.y / 100;
    if (bounce < kWeakestBounce) bounce = Random() % 50 + 20;
    velocity_.y = -bounce;
  }
}

}  // namespace hextale
