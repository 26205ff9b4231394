// Fades, flashes and the solid colours that they leave behind.
#include <algorithm>

#include "effects/common/effect.h"
#include "media/graphics/primitives.h"
#include "media/graphics/screen_filters.h"

namespace hextale {
namespace {

constexpr int32_t kFillFrames = 9999;

struct FadeLayerParams {
  int32_t frames = 20;
  int32_t toPercent = 50;
  int32_t fromPercent = 100;
  Easing easing;
  int32_t clips = 0;
  int32_t toX = 0;
  int32_t toY = 0;
  int32_t toWidth = kScreenWidth;
  int32_t toHeight = kScreenHeight;
  // By default the window starts where it ends and so stands still. These initializers read the
  // members above, so they have to stay below them.
  int32_t fromX = toX;
  int32_t fromY = toY;
  int32_t fromWidth = toWidth;
  int32_t fromHeight = toHeight;
};

/// Changes the picture's opacity, optionally inside a moving window.
class CEffectFadeLayer : public Effect<FadeLayerParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false, .redrawsAtEnd = true};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer);
    if (!picture) return;
    const auto p = record.Read<Params>();
    // The parameters set no limits of their own, so the result is clamped here.
    const int percent = std::clamp(Ease(record, p.fromPercent, p.toPercent, p.easing), 0, 100);
    const Rect dest = p.clips ? Intersect(record.dest, EaseWindow(record, p)) : record.dest;
    // The source moves along with the window, so the picture stands still while the window slides
    // over it. With dest at x = 100, source at x = 0 and a window that starts at 150, the picture
    // is read from x = 50.
    const Rect source = dest.Moved(record.source.Origin() - record.dest.Origin());
    if (picture->HasMask()) {
      picture->PutTranslucent(dest.Origin(), source, percent);
    } else {
      picture->PutOpaqueTranslucent(dest.Origin(), source, percent);
    }
  }

 private:
  // The window does not follow the easing chosen for the opacity; it moves by the default one of
  // Ease.
  static Rect EaseWindow(const EffectLayerRecord& record, const Params& p) {
    return {Ease(record, p.fromX, p.toX), Ease(record, p.fromY, p.toY),
            Ease(record, p.fromWidth, p.toWidth), Ease(record, p.fromHeight, p.toHeight)};
  }
};

struct ColorFadeParams {
  int32_t frames = 20;
  ColorParam color;
  Easing easing;
};

class CEffectFadeFromColor : public Effect<ColorFadeParams> {
 public:
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    // The weights of screen and colour add up to 100: at 30 the screen counts for 30 and the
    // colour for 70.
    const int shown = Ease(record, 0, 100, p.easing);
    FilterScreenBlend(shown, p.color, 100 - shown);
  }

  bool Finish(EffectLayerRecord& record, int layer) override {
    EndEffect(record, EffectEnd::kNormalDisplay);
    // Without a picture the layer has nothing left to show once the colour is gone.
    if (!record.HasPicture()) SwitchLayerOff(record, layer);
    return true;
  }
};

class CEffectFadeToColor : public Effect<ColorFadeParams> {
 public:
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    const int covered = Ease(record, 0, 100, p.easing);
    FilterScreenBlend(100 - covered, p.color, covered);
  }

  bool Finish(EffectLayerRecord& record, int) override {
    // At 100 the blend is all colour, and ending in that same colour carries on from there.
    EndInColor(record, record.Read<Params>().color);
    return true;
  }
};

struct FlashParams {
  int32_t frames = 20;
  int32_t onFrames = 1;
  // Off for as long as on, unless given.
  int32_t offFrames = onFrames;
  ColorParam color{255};
};

class CEffectFlash : public Effect<FlashParams> {
 public:
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    // In the second phase nothing is drawn, so the screen shows as it is. With the defaults the
    // phases last one frame each.
    if (IsInFirstPhase(record.frame, p.onFrames, p.offFrames)) FilterScreenFill(p.color);
  }

  bool Finish(EffectLayerRecord& record, int) override {
    // Ends in the colour even when the last frame fell into an off phase.
    EndInColor(record, record.Read<Params>().color);
    return true;
  }
};

struct RgbParams {
  ColorParam color;
};

/// Keeps the screen in one colour until the layer gets another effect.
template <class Params, bool kDrawsLayerPicture = false>
class EffectFill : public Effect<Params> {
 public:
  // RgbParams holds no length, so the length comes from the traits.
  static constexpr EffectTraits kTraits{.fixedFrames = kFillFrames,
                                        .drawsLayerPicture = kDrawsLayerPicture};
  using Effect<Params>::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    // Not FilterScreenFill, to which a channel of -1 means "as the one before".
    FillBox(kScreenRect, record.Read<Params>().color);
  }
};

using CEffectHoldColor = EffectFill<HoldColorParams>;
using CEffectFillColor = EffectFill<HoldColorParams>;
using CEffectFillRgb62 = EffectFill<RgbParams>;
using CEffectFillRgb88 = EffectFill<RgbParams, true>;
using CEffectStaticFill = EffectFill<RgbParams>;

/// Shows nothing, not even after its last frame.
class CEffectWait : public Effect<LengthParams> {
 public:
  // Draw is left as inherited, so the effect merely takes up its frames.
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;
};

}  // namespace

EffectTable GetFadeEffects() {
  // Static, because the caller gets a view of the array. "Fill" and "Static fill" are the same
  // class, as are "Hold colour" and "Fill colour"; only their numbers and names differ.
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectFadeLayer>(kEffectFadeLayer, "Fade layer"),
      Entry<CEffectFadeFromColor>(kEffectFadeFromColor, "Fade from colour"),
      Entry<CEffectFadeToColor>(kEffectFadeToColor, "Fade to colour"),
      Entry<CEffectFlash>(kEffectFlash, "Flash"),
      Entry<CEffectHoldColor>(kEffectHoldColor, "Hold colour"),
      Entry<CEffectFillRgb62>(kEffectFill, "Fill"),
      Entry<CEffectWait>(kEffectWait, "Wait"),
      Entry<CEffectFillRgb88>(kEffectFillOverPicture, "Fill over picture"),
      Entry<CEffectStaticFill>(kEffectStaticFill, "Static fill"),
      Entry<CEffectFillColor>(kEffectFillColor, "Fill colour"),
  };
  return kEffects;
}

}  // namespace hextale
