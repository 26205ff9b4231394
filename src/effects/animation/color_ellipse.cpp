// A spot of light or shade that moves, grows and changes its colour.
#include "base/arithmetic.h"
#include "effects/common/effect.h"
#include "media/graphics/primitives.h"

namespace hextale {
namespace {

struct EllipseParams {
  int32_t frames = 20;
  // The frames without an ellipse, at the start and at the end.
  int32_t delay = 0;
  int32_t tail = 0;
  int32_t fromRadiusX = 100;
  int32_t fromRadiusY = 100;
  int32_t toRadiusX = fromRadiusX;
  int32_t toRadiusY = fromRadiusY;
  // Signed offsets.
  int32_t fromRed = 128;
  int32_t fromGreen = 128;
  int32_t fromBlue = 128;
  int32_t toRed = fromRed;
  int32_t toGreen = fromGreen;
  int32_t toBlue = fromBlue;
  int32_t fromX = kScreenWidth / 2;
  int32_t fromY = kScreenHeight / 2;
  int32_t toX = fromX;
  int32_t toY = fromY;
};

class CEffectColorEllipse : public Effect<EllipseParams> {
 public:
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    const int32_t step = record.frame - p.delay;
    const int32_t steps = record.frameCount - p.tail - p.delay;
    if (!InRange(step, steps)) return;
    const auto along = [&](int from, int to) { return from + MulDiv(to - from, step, steps); };
    AddColorEllipse(
        {along(p.fromX, p.toX), along(p.fromY, p.toY)},
        {along(p.fromRadiusX, p.toRadiusX), along(p.fromRadiusY, p.toRadiusY)},
        {along(p.fromRed, p.toRed), along(p.fromGreen, p.toGreen), along(p.fromBlue, p.toBlue)});
  }
};

struct RingParams {
  EllipseParams outer;
  int32_t fromInnerRadiusX = 50;
  int32_t fromInnerRadiusY = 50;
  int32_t toInnerRadiusX = fromInnerRadiusX;
  int32_t toInnerRadiusY = fromInnerRadiusY;
  int32_t fromInnerX = outer.fromX;
  int32_t fromInnerY = outer.fromY;
  int32_t toInnerX = outer.toX;
  int32_t toInnerY = outer.toY;
};

/// Takes the parameters of an ellipse with a hole, but there is no primitive that draws one: the
/// layer shows its picture and nothing more.
using CEffectUnsetPrimitive = Effect<RingParams>;

}  // namespace

EffectTable GetColorEllipseEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectColorEllipse>(kEffectColorEllipse, "Colour ellipse"),
      Entry<CEffectUnsetPrimitive>(kEffectUnseenRing, "Unseen ring"),
  };
  return kEffects;
}

}  // namespace hextale
