// A picture that comes and goes like a failing lamp, for as long as the layer runs it.
#include <algorithm>

#include "effects/common/chance.h"
#include "effects/common/effect.h"
#include "effects/common/endless.h"

namespace hextale {
namespace {

struct FlickerParams {
  int32_t frames = kEndlessFrames;
  int32_t flickerFrames = 20;
  int32_t shownFrames = 0;
  int32_t hiddenFrames = 40;
  int32_t onFrames = 1;
  int32_t offFrames = 1;
  int32_t noisePercent = 0;

  void Correct() { frames = kEndlessFrames; }
};

enum class Phase : int32_t { kFlicker, kShown, kHidden };

// Kept in the layer's record, so each layer flickers on its own. With the countdown at 0, the
// first Calc already ends the initial flicker and picks a steady phase.
struct FlickerWork {
  static constexpr int kFirstInt = 45;

  Phase phase = Phase::kFlicker;
  int32_t countdown = 0;
};

/// A phase that lasts between half and one and a half times `frames`.
FlickerWork BeginPhase(Phase phase, int32_t frames) {
  // For 20 frames this gives 20 + (0 to 19) - 10, that is 10 to 29. Zero or less skips the modulo
  // and ends up as 1 below.
  if (frames > 0) frames += Random() % frames - frames / 2;
  return {phase, std::max(frames, 1)};
}

FlickerWork BeginPhaseAfter(Phase last, const FlickerParams& p) {
  if (last != Phase::kFlicker) return BeginPhase(Phase::kFlicker, p.flickerFrames);
  // A steady phase always leads back to flickering; only after flickering is there a choice. The
  // draw spans both lengths, so the longer phase is also the likelier: with 30 shown and 10 hidden
  // frames, a draw below 30 out of 40 shows the picture.
  const bool shown = RandomWithin(p.shownFrames + p.hiddenFrames) < p.shownFrames;
  return shown ? BeginPhase(Phase::kShown, p.shownFrames)
               : BeginPhase(Phase::kHidden, p.hiddenFrames);
}

bool IsLit(const FlickerWork& work, const FlickerParams& p) {
  if (work.phase != Phase::kFlicker) return work.phase == Phase::kShown;
  const bool inverted = p.noisePercent > 0 && RandomPercent(p.noisePercent);
  // Noise swaps lit and dark for this call only, as the work is not changed. The steady phases
  // returned earlier and are free of it.
  return IsInFirstPhase(work.countdown, p.onFrames, p.offFrames) != inverted;
}

class CEffectFlicker : public Effect<FlickerParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void OnStart(EffectLayerRecord& record, int) override { record.Write(FlickerWork{}); }

  void Calc(EffectLayerRecord& record, int) override {
    KeepEndless(record);
    auto work = record.Read<FlickerWork>();
    // A phase ends when the countdown falls below 0, so one begun at 1 lasts for two calls.
    if (--work.countdown < 0) work = BeginPhaseAfter(work.phase, record.Read<Params>());
    record.Write(work);
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    if (!IsLit(record.Read<FlickerWork>(), record.Read<Params>())) return;
    if (const CPicture* picture = FindOwnPicture(layer)) {
      picture->PutWhole(record.dest.Origin(), true);
    }
  }
};

}  // namespace

EffectTable GetFlickerEffects() {
  static constexpr EffectEntry kEffects[] = {Entry<CEffectFlicker>(kEffectFlicker, "Flicker")};
  return kEffects;
}

}  // namespace hextale
