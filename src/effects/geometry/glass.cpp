// What glass does to a view: it refracts, it blurs, and it breaks.
#include <vector>

#include "base/arithmetic.h"
#include "effects/common/box_blur.h"
#include "effects/common/effect.h"
#include "effects/common/shards.h"

namespace hextale {
namespace {

struct GlassParams {
  int32_t frames = 20;
  int32_t toShift = 10;
  int32_t unusedToShiftY = 5;
  int32_t fromShift = toShift;
  int32_t unusedFromShiftY = unusedToShiftY;
  Easing easing;
};

/// Wherever the picture's mask is set at all, the screen shows what lies a little to the right.
class CEffectGlass : public Effect<GlassParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer);
    if (!picture || !picture->HasMask()) return;
    const auto pane = picture->Clip(record.dest.Origin(), picture->GetRect());
    if (!pane) return;
    const auto p = record.Read<Params>();
    const int shift = std::max(Ease(record, p.fromShift, p.toShift, p.easing), 0);
    const int width = pane->source.w - shift;
    for (int row = 0; row < pane->source.h; ++row) {
      const uint8_t* mask = picture->GetMaskRow(pane->source.y + row) + pane->source.x;
      Pixel* screen = GetScreenRow(pane->at.y + row) + pane->at.x;
      for (int x = 0; x < width; ++x) screen[x] = screen[mask[x] != 0 ? x + shift : x];
    }
  }
};

/// The height gives way when the area is too large.
Size LimitBlurWindow(int32_t width, int32_t height) {
  width = std::clamp(width, 1, kMaxBlurArea);
  return {width, std::clamp(height, 1, kMaxBlurArea / width)};
}

struct BoxBlurParams {
  int32_t frames = 20;
  int32_t width = 8;
  int32_t height = 8;
  int32_t toPercent = 100;
  int32_t fromPercent = toPercent;
  Easing easing;

  void Correct() {
    const Size window = LimitBlurWindow(width, height);
    width = window.w;
    height = window.h;
    toPercent = std::clamp(toPercent, 0, 100);
    fromPercent = std::clamp(fromPercent, 0, 100);
    easing.period = std::max(easing.period, 0);
  }
};

/// Soft focus for a picture that covers the screen.
class CEffectBoxBlur : public Effect<BoxBlurParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kColors);
    if (!picture || !record.dest.Contains(kScreenRect)) return;
    const auto p = record.Read<Params>();
    const int percent = Ease(record, p.fromPercent, p.toPercent, p.easing);
    const Size window = LimitBlurWindow(percent * p.width / 100, percent * p.height / 100);
    const Point position = record.dest.Origin();
    if (window == Size{1, 1}) {
      picture->Put(position, Rect::At({}, record.dest.GetSize()), /*transparent=*/false);
    } else if (Rect::At(position, picture->GetSize()).Contains(kScreenRect)) {
      PutBoxBlurred(*picture, Point{} - position, {kScreenWidth, window.w},
                    {kScreenHeight, window.h});
    }
  }
};

struct ShatterParams {
  int32_t frames = 20;
  int32_t speedPercent = 100;
  int32_t gravity = 100;  ///< In hundredths of a pixel per frame per frame.
  int32_t centerX = kScreenWidth / 2;
  int32_t centerY = kScreenHeight / 2;
  int32_t crackFrames = 0;
  int32_t crackSpeed = 100;  ///< In thousandths of the flying speed.
  Easing easing;

  void Correct() { crackSpeed = std::min(crackSpeed, frames); }
};

/// The picture, taken to lie at the screen's corner, cracks; its shards fly apart and fall.
class CEffectShatter : public Effect<ShatterParams> {
 public:
  static constexpr EffectTraits kTraits{
      .drawsLayerPicture = false, .redrawsAtEnd = true, .restartArguments = 14};
  using Effect::Effect;

  void OnStart(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    gravity_ = static_cast<float>(p.gravity * 0.01);
    velocities_.clear();
    for (const Shard& shard : GetShards()) {
      velocities_.push_back(shard.VelocityFrom({p.centerX, p.centerY}, p.speedPercent));
    }
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kColors);
    if (!picture) return;
    const auto p = record.Read<Params>();
    const double time = Ease(record, 0, record.frameCount, p.easing);
    const double creep = std::min<double>(time, p.crackFrames) * p.crackSpeed * 0.001;
    const double flying = time - std::min<double>(time, p.crackFrames);
    for (size_t i = 0; i < velocities_.size(); ++i) {
      GetShards()[i].Draw(*picture, {}, GetShift(velocities_[i], creep, flying));
    }
  }

 private:
  /// Where the shard has got to: the way it crept, then the way it flew and fell. The terms are
  /// summed in this order before the one rounding, so that no regrouping moves a shard by a pixel.
  Point GetShift(ShardVelocity velocity, double creep, double flying) const {
    double x = creep * velocity.x;
    double y = creep * velocity.y;
    if (flying > 0) {
      x += flying * velocity.x;
      y += flying * velocity.y + flying * flying * gravity_ * 0.5;
    }
    return {RoundToInt(x), RoundToInt(y)};
  }

  // Shared by all layers: the last Start decides.
  std::vector<ShardVelocity> velocities_;
  float gravity_ = 0;
};

}  // namespace

EffectTable GetGlassEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectGlass>(kEffectGlass, "Glass"),
      Entry<CEffectBoxBlur>(kEffectBoxBlur, "Soft focus"),
      Entry<CEffectShatter>(kEffectShatter, "Shatter"),
  };
  return kEffects;
}

}  // namespace hextale
