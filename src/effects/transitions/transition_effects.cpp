// The effects that change the whole screen from the layer's own picture to another layer's.
#include <array>
#include <optional>

#include "effects/common/effect.h"
#include "effects/transitions/transition_kernels.h"
#include "effects/transitions/transition_set.h"
#include "media/graphics/row_kernels.h"

namespace hextale {
namespace {

/// Finds the pictures, each placed by the position of its layer.
template <class P>
class PictureChange : public Effect<P> {
 public:
  using Effect<P>::Effect;

 protected:
  using Window = std::optional<PictureWindow>;

  // The position is negated because a window wants the screen's corner in picture coordinates: a
  // layer at x = -30 shows its picture from column 30 on.
  Window FindLayerWindow(int layer, PictureNeed need) const {
    return PictureWindow::Place(this->FindPicture(layer, need),
                                Point{} - this->layers_.GetLayerPosition(layer));
  }

  // Without a capture, the layer must have a picture of its own. FindOwnPicture serves only as
  // that test; the window itself comes from the same lookup that the target uses.
  Window FindSource(const P& p, int layer, PictureNeed need) const {
    if (p.sourceFromCapture) return CaptureWindow();
    return this->FindOwnPicture(layer) ? FindLayerWindow(layer, need) : std::nullopt;
  }

  Window FindTarget(const P& p, PictureNeed need) const {
    return p.targetFromCapture ? CaptureWindow() : FindLayerWindow(p.targetLayer, need);
  }

 private:
  // A capture belongs to no layer, so it is placed without an offset.
  Window CaptureWindow() const {
    return PictureWindow::Place(&this->layers_.GetCapturePicture(), {});
  }
};

struct TransitionParams {
  int32_t frames = 20;
  int32_t transition = 0;
  int32_t targetLayer = 13;
  Easing easing;
  int32_t toPercent = 100;
  int32_t fromPercent = 0;
  int32_t targetFromCapture = 0;
  int32_t sourceFromCapture = 0;

  // Only negative numbers are corrected. One past the last transition stays as it is, and
  // CTransitionSet::Run then draws nothing.
  void Correct() { transition = std::max(transition, 0); }
};

/// Runs one of the numbered transitions, and lends them to the screen fades.
class CEffectTransition : public PictureChange<TransitionParams>, public PictureTransitionRunner {
 public:
  static constexpr EffectTraits kTraits{
      .requiredArguments = 2, .drawsLayerPicture = false, .redrawsAtEnd = true};
  using PictureChange::PictureChange;

  // The transition runs on a fixed length of 10000, so a step is a hundredth of a percent,
  // whatever the number of frames. With `toPercent` at 50 it stops at step 5000, in the middle of
  // the pattern; with `fromPercent` above `toPercent` it runs backwards.
  void Draw(EffectLayerRecord& record, int layer) override {
    constexpr int kStepsPerPercent = 100;
    const auto p = record.Read<Params>();
    const Window source = FindSource(p, layer, PictureNeed::kPixels);
    const Window target = FindTarget(p, PictureNeed::kPixels);
    if (!source || !target) return;
    const int step =
        Ease(record, p.fromPercent * kStepsPerPercent, p.toPercent * kStepsPerPercent, p.easing);
    // Picture and origin are handed over separately because CTransition::Run places the windows
    // itself, and there also decides whether paletted pictures will do.
    transitions_.Run(p.transition, &source->Picture(), &target->Picture(), step,
                     100 * kStepsPerPercent, source->Origin(), target->Origin());
  }

  // Leaves out the offsets, so both pictures are shown from their top left corner.
  void RunPictureTransition(int transition, const CPicture& from, const CPicture& to, int step,
                            int total) override {
    transitions_.Run(transition, &from, &to, step, total);
  }

 private:
  CTransitionSet transitions_;
};

/// A change that is steered pixel by pixel by a third picture, the rule.
template <class P>
class RuleChange : public PictureChange<P> {
 public:
  static constexpr EffectTraits kTraits{.requiredArguments = 3, .drawsLayerPicture = false};
  using PictureChange<P>::PictureChange;

  // Skips to the last frame without drawing anything here.
  bool Finish(EffectLayerRecord& record, int) override {
    record.frame = record.frameCount;
    return true;
  }
};

struct RuleWipeParams {
  /// Keeps the weights within 16 bits.
  static constexpr int32_t kMaxSoftness = 127;

  int32_t frames = 20;
  int32_t targetLayer = 0;
  int32_t ruleLayer = 0;
  int32_t softness = 1;  ///< Each pixel's fade takes 1 / (softness + 1) of the time.
  Easing easing;
  int32_t sourceFromCapture = 0;
  int32_t targetFromCapture = 0;

  void Correct() { softness = std::clamp(softness, 0, kMaxSoftness); }
};

/// The brighter the rule, the earlier a pixel changes.
class CEffectRuleWipe : public RuleChange<RuleWipeParams> {
 public:
  using RuleChange::RuleChange;

  void Draw(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    const Window source = FindSource(p, layer, PictureNeed::kColors);
    const Window target = FindTarget(p, PictureNeed::kColors);
    const Window rule = FindLayerWindow(p.ruleLayer, PictureNeed::kColors);
    if (!source || !target || !rule) return;

    // Progress runs from 0 to (softness + 1) * 256. With softness 1, a rule byte of 255 gets the
    // weight progress - 1 and is done at half time, when a byte of 0 only begins. With softness 0
    // the rule has no influence, and all pixels fade together.
    const int progress = (p.softness + 1) * kFullWeight * Ease(record, 0, 100, p.easing) / 100;
    const RuleWeights weights{.gain = p.softness, .bias = progress - p.softness * kFullWeight};
    for (int y = 0; y < kScreenHeight; ++y) {
      MixByRuleRow(GetScreenRow(y), source->Row(y), target->Row(y), rule->Row(y), weights,
                   kScreenWidth);
    }
  }
};

struct RuleFadeParams {
  int32_t frames = 20;
  int32_t targetLayer = 0;
  int32_t ruleLayer = 0;
  Easing easing;
  int32_t sourceFromCapture = 0;
  int32_t targetFromCapture = 0;
  int32_t hardSwitch = 0;
};

/// The rule's blue and green bend both pictures sideways and down, most of all at half time.
class CEffectRuleFade : public RuleChange<RuleFadeParams> {
 public:
  using RuleChange::RuleChange;

  // The order of the checks decides what each moment needs: the start gets by without target and
  // rule, the end without the rule. The source is required throughout, even at the end.
  void Draw(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    const int progress = Ease(record, 0, kEnd, p.easing);
    const Window source = FindSource(p, layer, PictureNeed::kColors);
    if (!source) return;
    if (progress <= 0) return source->Show();
    const Window target = FindTarget(p, PictureNeed::kColors);
    if (!target) return;
    if (progress >= kEnd) return target->Show();
    const Window rule = FindLayerWindow(p.ruleLayer, PictureNeed::kColors);
    if (!rule) return;

    // The fade advances in 128ths.
    int weight = progress / 4 * 2;
    // The hard switch changes the pictures at once where the bending is strongest, which hides the
    // cut.
    if (p.hardSwitch) weight = progress >= kEnd / 2 ? kFullWeight : 0;
    DrawBent(*source, *target, *rule, std::min(progress, kEnd - progress), weight);
  }

 private:
  static constexpr int kEnd = 2 * kFullWeight;

  // Moves a position by up to 128 pixels. Strength is at most 256, so the product stays between
  // -128 * 256 = -32768 and 127 * 256 = 32512 and just fits into 16 bits. A level of 192 at
  // strength 128 gives 8192 >> 8, or 32 pixels. The clamp repeats the edge pixels where a place
  // falls outside.
  static int16_t Bend(int16_t position, int16_t level, int16_t strength, int16_t extent) {
    constexpr int16_t kNeutral = 128;
    const int16_t pull = (level - kNeutral) * strength;
    return std::clamp<int16_t>(position + (pull >> 8), 0, extent - 1);
  }

  // Both pictures are read at the same bent places, so they distort alike while they fade into
  // each other.
  static void DrawBent(const PictureWindow& source, const PictureWindow& target,
                       const PictureWindow& rule, int strength, int targetWeight) {
    std::array<int16_t, kScreenWidth> fromX;
    std::array<int16_t, kScreenWidth> fromY;
    std::array<Pixel, kScreenWidth> oldRow;
    std::array<Pixel, kScreenWidth> newRow;
    for (int y = 0; y < kScreenHeight; ++y) {
      // In a loop of their own, the places are worked out with vectors.
      const Pixel* rules = rule.Row(y);
      for (int x = 0; x < kScreenWidth; ++x) {
        fromX[x] = Bend(x, ToRgb(rules[x]).b, strength, kScreenWidth);
        fromY[x] = Bend(y, ToRgb(rules[x]).g, strength, kScreenHeight);
      }
      // Neighbouring pixels may come from different rows, so they are fetched one at a time and
      // gathered into rows that MixRow can take.
      for (int x = 0; x < kScreenWidth; ++x) {
        oldRow[x] = source.Row(fromY[x])[fromX[x]];
        newRow[x] = target.Row(fromY[x])[fromX[x]];
      }
      MixRow(GetScreenRow(y), oldRow.data(), newRow.data(),
             {kFullWeight - targetWeight, targetWeight, Rounding::kEachTerm}, kScreenWidth);
    }
  }
};

}  // namespace

EffectTable GetTransitionEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectTransition>(kEffectTransition, "Transition"),
      Entry<CEffectRuleWipe>(kEffectRuleWipe, "Rule wipe"),
      Entry<CEffectRuleFade>(kEffectRuleFade, "Rule fade"),
  };
  // The entries are static and so outlive this call.
  return kEffects;
}

}  // namespace hextale
