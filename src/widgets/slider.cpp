/*
 * Turns mouse positions into a value and shows that value as the filled part of a bar. Calc runs
 * once per frame and notes the value before the input, which Print compares with the new one to
 * skip needless drawing.
 */
#include "widgets/slider.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"
#include "widgets/drawing.h"

namespace hextale {
namespace {

constexpr int kTranslucentPercent = 50;

}  // namespace

CSlider::CSlider(const Setup& setup) : setup_(setup) {
  // The maximum is a divisor in Print, so it must not be 0.
  setup_.maximum = std::max(setup_.maximum, 1);
}

void CSlider::SetValue(int value) {
  value_ = std::clamp(value, 0, setup_.maximum);
  // No value equals -1, so Print draws until Calc next stores the current value.
  previous_ = -1;
  dragging_ = false;
}

std::optional<int> CSlider::Calc(const CMouseState& mouse) {
  previous_ = value_;
  if (dragging_) {
    // The frame of the release still falls through and returns a last value.
    dragging_ = mouse.IsHeld(kLeftButton);
  } else if (mouse.IsClicked(kLeftButton) && HitTest(mouse.GetPosition())) {
    dragging_ = true;
  } else {
    return std::nullopt;
  }
  value_ = ValueFromX(mouse.GetPosition().x);
  return value_;
}

bool CSlider::HitTest(Point point) const {
  // The far edges count too, so that a press there gives the maximum.
  const Rect& area = setup_.area;
  return Rect{area.x, area.y, area.w + 1, area.h + 1}.Contains(point);
}

int CSlider::ValueFromX(int x) const {
  const int64_t width = std::max(setup_.area.w, 1);
  const int64_t along = std::clamp<int64_t>(int64_t{x} - setup_.area.x, 0, width);
  // Rounds to the nearest value: 51 along a width of 200 with a maximum of 100 gives 5200 / 200 =
  // 26. The 64-bit product cannot overflow.
  return static_cast<int>((along * setup_.maximum + width / 2) / width);
}

void CSlider::Print(bool force, bool translucent) const {
  if (!force && value_ == previous_ && !IsFullRedraw()) return;
  PrepareArea(setup_.area, setup_.background);
  const Point at = setup_.area.Origin();
  const Rect filled =
      Rect::At(setup_.source, {MulDiv(setup_.area.w, value_, setup_.maximum), setup_.area.h});
  // At value 0 the prepared background is all that shows, which removes the earlier bar.
  if (!setup_.bar || filled.IsEmpty()) return;
  if (!translucent) {
    setup_.bar->Put(at, filled, setup_.transparent);
  } else if (setup_.transparent) {
    setup_.bar->PutTranslucent(at, filled, kTranslucentPercent);
  } else {
    setup_.bar->PutOpaqueTranslucent(at, filled, kTranslucentPercent);
  }
}

}  // namespace hextale
