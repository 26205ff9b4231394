// The effects that leave the picture as it is: one records the screen, one times the showing.
#include <array>

#include "base/arithmetic.h"
#include "effects/common/effect.h"

namespace hextale {
namespace {

/// Keeps the capture up to date with the screen as it is drawn up to this layer.
class CEffectCapture : public Effect<LengthParams> {
 public:
  using Effect::Effect;

  void Draw(EffectLayerRecord&, int) override { layers_.CopyScreenToCapture(); }
};

struct IntervalParams {
  int32_t frames = 20;
  int32_t firstShownFrame = 0;
  int32_t shownFrames = 1;
};

/// Shows the picture in a run of frames, and the first time that the layer is drawn.
class CEffectShowInterval : public Effect<IntervalParams> {
 public:
  static constexpr EffectTraits kTraits{.restartArguments = 16};
  using Effect::Effect;

  void OnStart(EffectLayerRecord&, int layer) override { wasDrawn_[layer] = false; }

  bool DrawsLayerPicture(const EffectLayerRecord& record, int layer) const override {
    const auto p = record.Read<Params>();
    return InRange(int64_t{record.frame} - p.firstShownFrame, p.shownFrames) || !wasDrawn_[layer];
  }

  void Draw(EffectLayerRecord&, int layer) override { wasDrawn_[layer] = true; }

 private:
  std::array<bool, kLayerCount> wasDrawn_{};
};

}  // namespace

EffectTable GetStillEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectCapture>(kEffectCapture, "Capture"),
      Entry<CEffectShowInterval>(kEffectShowInterval, "Show for a while"),
  };
  return kEffects;
}

}  // namespace hextale
