// A screen-sized picture stretched along one axis, and smeared by a box filter that grows with it.
#include <algorithm>

#include "effects/common/box_blur.h"
#include "effects/common/effect.h"

namespace hextale {
namespace {

/// The side towards which the picture leaves the screen. Any other value acts as kUp.
enum class Direction : int32_t { kUp, kDown, kLeft, kRight };

struct StretchBlurParams {
  int32_t frames = 20;
  Direction direction = Direction::kUp;
  Easing easing;
  int32_t blur = 32;
  int32_t endSize = 0;

  // Where endSize fits the extent, the minimum of blur + 4 keeps travel in Draw at 4 or more,
  // since lost is at most extent - endSize and window at most blur. The defaults give an endSize
  // of 36.
  void Correct() {
    blur = std::clamp(blur, 1, 255);
    endSize = std::max(endSize, blur + 4);
  }
};

class CEffectStretchBlur : public Effect<StretchBlurParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false, .redrawsAtEnd = true};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kColors);
    const Point position = record.dest.Origin();
    if (!picture || !Rect::At(position, picture->GetSize()).Contains(kScreenRect)) return;

    const auto p = record.Read<Params>();
    const int percent = std::clamp(Ease(record, 0, 100, p.easing), 0, 100);
    const int window = percent * p.blur / 100;
    // One pixel averages nothing, so the picture goes out as it is, unstretched too. With a blur
    // of 32 this lasts up to 6 percent (6 * 32 / 100 = 1).
    if (window < 2) {
      picture->PutWhole(position, false);
      return;
    }

    const bool horizontal = p.direction == Direction::kLeft || p.direction == Direction::kRight;
    const bool keepsStart = p.direction == Direction::kDown || p.direction == Direction::kRight;
    BlurAxis across{kScreenWidth};
    BlurAxis down{kScreenHeight};
    // A reference, so that the settings below land in across or down itself; the other axis keeps
    // its defaults.
    BlurAxis& stretched = horizontal ? across : down;
    // At 50 percent, with an extent of 480, a blur of 32 and an endSize of 36, lost is 222, window
    // 16 and travel 242.
    const int lost = percent * std::max(stretched.extent - p.endSize, 0) / 100;
    stretched.window = window;
    stretched.first = keepsStart ? 0 : lost;
    stretched.travel = stretched.extent - window - lost;
    stretched.lag = 1;
    PutBoxBlurred(*picture, Point{} - position, across, down);
  }
};

}  // namespace

EffectTable GetStretchBlurEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectStretchBlur>(kEffectStretchBlur, "Stretch and blur")};
  return kEffects;
}

}  // namespace hextale
