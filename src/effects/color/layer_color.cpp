// Effects that draw the layer's own picture in another colour or opacity.
#include <algorithm>

#include "base/arithmetic.h"
#include "effects/common/effect.h"

namespace hextale {
namespace {

struct TranslucentParams {
  int32_t frames = 20;
  int32_t percent = 50;
};

class CEffectTranslucent : public Effect<TranslucentParams> {
 public:
  static constexpr EffectTraits kTraits{
      .fixedFrames = 1, .drawsLayerPicture = false, .redrawsAtEnd = true};
  using Effect::Effect;

  /// Alone among the effects, it does not switch its layer on.
  bool Start(EffectLayerRecord& record, EffectArguments arguments, int layer) override {
    const int32_t wasActive = record.active;
    Effect::Start(record, arguments, layer);
    record.active = wasActive;
    return true;
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer);
    if (!picture) return;
    const int percent = std::clamp(record.Read<Params>().percent, 0, 100);
    if (record.opaque) {
      picture->PutOpaqueTranslucent(record.dest.Origin(), record.GetShownRect(), percent);
    } else {
      picture->PutTranslucent(record.dest.Origin(), record.GetShownRect(), percent);
    }
  }
};

struct CrossFadeParams {
  int32_t frames = 20;
  int32_t otherLayer = 0;
  int32_t toPercent = 100;
  int32_t fromPercent = toPercent;
  Easing shareEasing;
  Easing opacityEasing;
};

/// Turns a masked picture into that of another layer, which has the same size.
class CEffectCrossFade : public Effect<CrossFadeParams> {
 public:
  static constexpr EffectTraits kTraits{.requiredArguments = 2, .drawsLayerPicture = false};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* own = FindOwnPicture(layer);
    const CPicture* other = FindOwnPicture(record.Read<Params>().otherLayer, PictureNeed::kMask);
    if (!own || !other || own->GetSize() != other->GetSize()) return;
    const Weights weights = GetWeights(record);
    own->PutCrossFade(record.dest.Origin(), record.GetShownRect(), weights.own, weights.other,
                      *other, record.source.Origin());
  }

  /// The layers take no hand-over, so the last frame goes on being drawn from this record. No
  /// opacity is stored for a translucent end: its place holds the other layer's number, which Draw
  /// still needs for that layer's picture.
  bool Finish(EffectLayerRecord& record, int) override {
    record.frame = record.frameCount;
    const Weights weights = GetWeights(record);
    return weights.own == 0 || weights.other == 0;
  }

 private:
  struct Weights {
    int own;
    int other;
  };

  static Weights GetWeights(const EffectLayerRecord& record) {
    const auto p = record.Read<Params>();
    const int opacity = Ease(record, p.fromPercent, p.toPercent, p.opacityEasing);
    const int ownShare = Ease(record, 100, 0, p.shareEasing);
    const auto weigh = [&](int share) { return std::clamp(MulDiv(opacity, share, 100), 0, 100); };
    return {weigh(ownShare), weigh(100 - ownShare)};
  }
};

struct ColorBlinkParams {
  int32_t frames = 20;
  ColorParam color{255};
  int32_t normalFrames = 1;
  int32_t colorFrames = 1;

  void Correct() {
    normalFrames = std::max(normalFrames, 1);
    colorFrames = std::max(colorFrames, 1);
  }
};

/// The picture takes turns with its silhouette.
class CEffectColorBlink : public Effect<ColorBlinkParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    if (record.HasEnded() || IsInFirstPhase(record.frame, p.normalFrames, p.colorFrames)) {
      PutLayer(layer, true);
    } else if (const CPicture* picture = FindOwnPicture(layer)) {
      picture->PutSilhouette(record.dest.Origin(), record.GetShownRect(), p.color);
    }
  }
};

struct LayerTintParams {
  int32_t frames = 20;
  ColorParam to;
  int32_t fromRed = to.r;
  int32_t fromGreen = to.g;
  int32_t fromBlue = to.b;
  int32_t transparent = 1;
  Easing easing;
};

/// Adds a signed colour to the picture.
class CEffectLayerTint : public Effect<LayerTintParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false, .redrawsAtEnd = true};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer);
    if (!picture) return;
    const auto p = record.Read<Params>();
    const Rgb tint = EaseColor(record, {p.fromRed, p.fromGreen, p.fromBlue}, p.to, p.easing);
    picture->PutAddColor(record.dest.Origin(), record.GetShownRect(), p.transparent != 0, tint);
  }
};

}  // namespace

EffectTable GetLayerColorEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectTranslucent>(kEffectTranslucent, "Translucent"),
      Entry<CEffectCrossFade>(kEffectCrossFade, "Cross-fade"),
      Entry<CEffectColorBlink>(kEffectColorBlink, "Colour blink"),
      Entry<CEffectLayerTint>(kEffectLayerTint, "Layer tint"),
  };
  return kEffects;
}

}  // namespace hextale
