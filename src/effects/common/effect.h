// The pattern that effects follow, and all that a simple one needs to include:
//
//   struct DimParams {             // See effect_params.h.
//     int32_t frames = 20;
//     int32_t toPercent = 50;
//     Easing easing;
//   };
//
//   class EffectDim : public Effect<DimParams> {
//    public:
//     static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
//     using Effect::Effect;
//
//     void Draw(EffectLayerRecord& record, int layer) override {
//       const auto p = record.Read<Params>();
//       if (const CPicture* picture = FindOwnPicture(layer)) ...Ease(record, 100, p.toPercent)...
//     }
//   };
//
// The classes stay inside their source file, which ends with a table of them (effect_tables.h).
// Records come back from save files as they are: a clamp that guards memory, a loop or a divisor
// belongs in the struct's `Correct`, which every Read applies, or where the value is used.
#pragma once

#include <algorithm>

#include "effects/common/easing.h"
#include "effects/common/effect_tables.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"
#include "media/layers/effect_layers.h"

namespace hextale {

/// What becomes of the layer at the effect's last frame.
enum class EffectEnd {
  kStay,               ///< The last frame goes on being drawn.
  kNormalDisplay,      ///< The picture is shown plainly.
  kNormalDisplayOrOff  ///< The same, but a layer without a picture is switched off.
};

/// The fixed answers of an effect. Where one depends on the record, override the operation.
struct EffectTraits {
  /// Start refuses fewer.
  int requiredArguments = 0;
  /// Start ignores the arguments after this many, and their parameters keep their defaults; with 0,
  /// every parameter can be given.
  int takenArguments = 0;
  /// The length whatever the arguments say; with 0, the first parameter is the length.
  int32_t fixedFrames = 0;
  /// The picture is put before Draw; otherwise Draw draws all that the layer shows.
  bool drawsLayerPicture = true;
  EffectEnd end = EffectEnd::kStay;
  /// What Finish answers.
  bool redrawsAtEnd = false;
  /// Resume starts afresh from this many saved parameters; with 0 the effect just goes on.
  int restartArguments = 0;
};

/// What an effect needs of a picture. Each includes the ones before it.
enum class PictureNeed {
  kPixels,
  kColors,  ///< Not paletted: for whoever reads the pixels.
  kMask,
};

/// In a parameter that names a layer: the one that runs the effect.
inline constexpr int32_t kOwnLayer = -1;

/// The layer that such a parameter stands for; a bad one counts as the nearest.
constexpr int GetSourceLayer(int32_t parameter, int ownLayer) {
  return parameter == kOwnLayer ? ownLayer : std::clamp(parameter, 0, kLayerCount - 1);
}

/// What Effect does that does not depend on the parameters.
class EffectBase : public CScreenEffect {
 public:
  static constexpr EffectTraits kTraits{};

  EffectBase(CEffectLayers& layers, int number, const EffectTraits& traits)
      : CScreenEffect(layers, number), traits_(traits) {}

  bool Start(EffectLayerRecord& record, EffectArguments arguments, int layer) override;
  void Resume(EffectLayerRecord& record, int layer) override;
  bool DrawsLayerPicture(const EffectLayerRecord& record, int layer) const override;
  bool Finish(EffectLayerRecord& record, int layer) override;

 protected:
  /// The last step of Start, with the parameters in the record: the place to set work data up.
  virtual void OnStart(EffectLayerRecord& /*record*/, int /*layer*/) {}

  /// The picture that `layer` shows; null when it shows none or the need is not met.
  const CPicture* FindOwnPicture(int layer, PictureNeed need = PictureNeed::kPixels) const;
  /// The picture loaded for any layer, shown or not; null for a bad layer or an unmet need.
  const CPicture* FindPicture(int layer, PictureNeed need = PictureNeed::kPixels) const;
  /// One of the two, for the layer that a parameter names; see GetSourceLayer.
  const CPicture* FindSourcePicture(int32_t parameter, int layer,
                                    PictureNeed need = PictureNeed::kPixels) const;

  /// For the Finish of an effect that may start over in place of coming to its end.
  bool FinishOrRepeat(EffectLayerRecord& record, int layer, bool repeat);

  /// Puts the layer's picture, if it has one, where the layers themselves would.
  void PutLayer(int layer, bool transparent) const;

 private:
  virtual void StoreParams(EffectLayerRecord& record, EffectArguments arguments) const = 0;

  const EffectTraits traits_;
};

/// An effect with the parameters `P`.
template <class P>
class Effect : public EffectBase {
 public:
  using Params = P;
  using EffectBase::EffectBase;

 private:
  void StoreParams(EffectLayerRecord& record, EffectArguments arguments) const final {
    record.Write(ParseEffectArguments<P>(arguments));
  }
};

/// For effects that take nothing but their length.
struct LengthParams {
  int32_t frames = 20;
};

/// Whether `frame` falls into the first of two phases that take turns.
constexpr bool IsInFirstPhase(int32_t frame, int32_t firstFrames, int32_t secondFrames) {
  return frame % std::max(firstFrames + secondFrames, 1) < firstFrames;
}

/// For a Finish that chooses its end.
void EndEffect(EffectLayerRecord& record, EffectEnd end);
/// Hands the layer to the effect that keeps the screen filled with `color`.
void EndInColor(EffectLayerRecord& record, Rgb color);
/// Leaves the layer inactive, under the normal display, and as opaque as a reset one.
void SwitchLayerOff(EffectLayerRecord& record, int layer);

/// The parameters of kEffectHoldColor.
struct HoldColorParams {
  int32_t frames = 20;
  ColorParam color;
};

}  // namespace hextale
