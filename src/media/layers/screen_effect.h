#pragma once

#include "media/layers/effect_layer_record.h"
#include "media/layers/effect_params.h"

namespace hextale {

class CEffectLayers;
class CPicture;

/// What a layer can run. One object serves all sixteen layers, and only their records are saved, so
/// whatever belongs to one layer lives in its record. In a frame the order is Calc, BeginFrame,
/// Draw, Finish; but Draw may come without any Calc before it.
class CScreenEffect {
 public:
  CScreenEffect(CEffectLayers& layers, int number) : layers_(layers), number_(number) {}
  virtual ~CScreenEffect() = default;
  CScreenEffect(const CScreenEffect&) = delete;
  CScreenEffect& operator=(const CScreenEffect&) = delete;

  /// Called once, in number order, when all effects exist.
  virtual void Configure() {}

  /// Takes the layer over, leaving its picture and rectangles alone. A refusal changes nothing.
  virtual bool Start(EffectLayerRecord& record, EffectArguments arguments, int layer) = 0;

  /// The record has come back from a save or a snapshot.
  virtual void Resume(EffectLayerRecord& /*record*/, int /*layer*/) {}

  /// Runs before the layer's position glides on.
  virtual void Calc(EffectLayerRecord& /*record*/, int /*layer*/) {}
  virtual void BeginFrame(EffectLayerRecord& /*record*/, int /*layer*/) {}

  /// Whether the layer's picture is to be put on the screen before Draw.
  virtual bool DrawsLayerPicture(const EffectLayerRecord& /*record*/, int /*layer*/) const {
    return true;
  }
  virtual void Draw(EffectLayerRecord& /*record*/, int /*layer*/) {}

  /// Called when the last frame is reached, and again in every frame that the layer stays there.
  /// True asks for a full redraw.
  virtual bool Finish(EffectLayerRecord& /*record*/, int /*layer*/) { return false; }

  /// True when Finish is to be called only on reaching the last frame, not in the frames after it.
  virtual bool FinishesOnlyOnce() const { return false; }

 protected:
  /// Makes this the layer's effect, at frame 0 of `frameCount`, and shows the layer.
  void TakeOver(EffectLayerRecord& record, int32_t frameCount) const {
    record.active = 1;
    record.effectNumber = number_;
    record.frame = 0;
    record.frameCount = frameCount;
  }

  CEffectLayers& layers_;

 private:
  const int number_;
};

/// Implemented by the effect kEffectTransition, which lends its transitions to the screen fades.
class PictureTransitionRunner {
 public:
  /// Draws `step` (0 .. total) of `total` (at least 1) between two pictures that are at least as
  /// large as the screen. An unknown `transition` draws nothing.
  virtual void RunPictureTransition(int transition, const CPicture& from, const CPicture& to,
                                    int step, int total) = 0;

 protected:
  ~PictureTransitionRunner() = default;
};

}  // namespace hextale
