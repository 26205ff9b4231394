/*
 * Blends one of two pictures into a canvas around the mouse with a soft brush, and shows the
 * canvas. Calc creates the canvas in the first step and then brushes at most once a step. Brush
 * leaves the touched area in brushed_, which Print consumes.
 */
#include "screens/minigames/scratch_game.h"

#include <cmath>
#include <utility>

#include "base/random.h"
#include "input/mouse_state.h"
#include "media/graphics/picture.h"
#include "media/graphics/row_kernels.h"
#include "media/graphics/screen.h"
#include "screens/minigames/mini_game_manager.h"
#include "widgets/drawing.h"

namespace hextale {
namespace {

constexpr int kHiddenPicture = 0;
constexpr int kCoverPicture = 1;

/// Strongest in the middle, and a little rough.
uint8_t DrawBrushStrength(Point offset) {
  const int reach = static_cast<int>(std::sqrt(1.5 * (offset.x * offset.x + offset.y * offset.y)));
  // The middle gets 50 to 54 and a reach of 47 gets 3 to 7. Cutting off at 48 keeps the result
  // from going below zero, which would wrap round to a strong value in a byte.
  return reach >= 48 ? 0 : Random() % 5 - reach + 50;
}

}  // namespace

CMiniGameScratch::CMiniGameScratch(CMiniGameManager& manager)
    : CMiniGame(manager), canvas_(manager.GetBackPicture()) {
  for (int y = 0; y < kBrushSide; ++y) {
    for (int x = 0; x < kBrushSide; ++x) {
      brush_[y][x] = DrawBrushStrength({x - kBrushSide / 2, y - kBrushSide / 2});
    }
  }
}

void CMiniGameScratch::Start() {
  // The capture waits for the first Calc, as the canvas may still be showing a description page.
  hasCanvas_ = false;
  lastMouse_ = mouse_.GetPosition();
  brushed_ = {};
}

void CMiniGameScratch::Calc() {
  if (!hasCanvas_) {
    GetPicture(kCoverPicture).PutWhole({}, /*transparent=*/false);
    // If this fails, the next step tries again. Until then Brush does nothing and Print shows the
    // cover picture.
    hasCanvas_ = canvas_.CaptureScreen();
    RequestFullRedraw();
  }
  const Point at = mouse_.GetPosition();
  const bool moved = at != std::exchange(lastMouse_, at);
  const auto rubs = [&](MouseButton button) {
    // A held button has to move, or resting the mouse would go on strengthening the same spot.
    return mouse_.IsClicked(button) || (mouse_.IsHeld(button) && moved);
  };
  if (rubs(kLeftButton)) {
    Brush(GetPicture(kHiddenPicture), at);
  } else if (rubs(kRightButton)) {
    Brush(GetPicture(kCoverPicture), at);
  }
}

void CMiniGameScratch::Brush(const CPicture& picture, Point center) {
  if (!hasCanvas_ || !picture.HasColors()) return;
  const Point corner = center - Point{kBrushSide / 2, kBrushSide / 2};
  const Rect area =
      Intersect(ClipRectToScreen(Rect::At(corner, {kBrushSide, kBrushSide})), picture.GetRect());
  for (int y = area.y; y < area.Bottom(); ++y) {
    // Brush cells are counted from the unclipped corner: with the mouse at x 10 the corner is at
    // -22, so drawing at x 0 starts with brush column 22.
    MaskBlendRow(canvas_.GetRow(y) + area.x, picture.GetRow(y) + area.x,
                 &brush_[y - corner.y][area.x - corner.x], {.rounding = Rounding::kOnce}, area.w);
  }
  brushed_ = area;
}

void CMiniGameScratch::Print() {
  const Rect brushed = std::exchange(brushed_, {});
  PrepareArea(IsFullRedraw() ? kScreenRect : brushed,
              hasCanvas_ ? &canvas_ : &GetPicture(kCoverPicture));
}

}  // namespace hextale
