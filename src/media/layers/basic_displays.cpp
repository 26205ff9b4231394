#include "media/layers/basic_displays.h"

#include "media/graphics/picture.h"
#include "media/graphics/screen_filters.h"
#include "media/layers/effect_layers.h"

namespace hextale {
namespace {

/// Shows the picture as it is.
class CEffectNormal : public CScreenEffect {
 public:
  using CScreenEffect::CScreenEffect;

  bool Start(EffectLayerRecord& record, EffectArguments, int) override {
    TakeOver(record, kFrames);
    return true;
  }

 private:
  static constexpr int32_t kFrames = 99999;
};

/// Shows nothing. Starting it leaves the layer as it is, so only a stored record can name it.
class CEffectHidden : public CScreenEffect {
 public:
  using CScreenEffect::CScreenEffect;

  bool Start(EffectLayerRecord&, EffectArguments, int) override { return true; }
  bool DrawsLayerPicture(const EffectLayerRecord&, int) const override { return false; }
};

/// Keeps the captured screen up, after a first frame of the layer's picture or of a colour.
class CEffectFreeze : public CScreenEffect {
 public:
  using CScreenEffect::CScreenEffect;

  bool Start(EffectLayerRecord& record, EffectArguments arguments, int) override {
    const auto p = ParseEffectArguments<Params>(arguments);
    record.Write(p);
    TakeOver(record, p.frames);
    return true;
  }

  bool DrawsLayerPicture(const EffectLayerRecord&, int) const override { return false; }

  void Draw(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    if (record.frame != 0 || p.captureOnly) {
      layers_.RestoreCapture();
    } else if (const CPicture& picture = layers_.GetLayerPicture(layer);
               record.HasPicture() && picture.IsValid()) {
      picture.PutWhole(layers_.GetLayerPosition(record.pictureIndex), false);
    } else {
      // Also when the picture failed to load: the first frame is then the colour, not whatever the
      // screen held before.
      FilterScreenFill(p.color);
    }
  }

 private:
  struct Params {
    int32_t frames = 20;
    ColorParam color;
    int32_t captureOnly = 0;
  };
};

}  // namespace

std::unique_ptr<CScreenEffect> CreateBasicDisplay(CEffectLayers& layers, int number) {
  switch (number) {
    case kEffectNormal:
      return std::make_unique<CEffectNormal>(layers, number);
    case kEffectHidden:
      return std::make_unique<CEffectHidden>(layers, number);
    case kEffectFreeze:
      return std::make_unique<CEffectFreeze>(layers, number);
    default:
      return nullptr;
  }
}

}  // namespace hextale
