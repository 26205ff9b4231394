// Twinkles, each of which grows from its brightest core and shrinks back. All layers that run it
// show the same ones, and each of those layers ages them.
#include <array>
#include <vector>

#include "effects/common/chance.h"
#include "effects/common/effect.h"
#include "effects/common/lighting.h"

namespace hextale {
namespace {

// One stamp of grey levels is loaded with the effect, and each sparkle is that stamp, darkened
// according to its age and added to the screen as light. OnStart rolls the sparkles, and Draw both
// ages and shows them, replacing each one whose life is over. They therefore stand still in frames
// that aren't drawn, and Draw does nothing at all without a stamp.
constexpr int kMaxSparkles = 20;
constexpr int kStampSize = 64;
constexpr int kMargin = kStampSize / 2;

/// The area is where the sparkles' centres fall.
struct SparkleParams {
  int32_t frames = 20;
  int32_t count = kMaxSparkles;
  int32_t left = kMargin;
  int32_t top = kMargin;
  int32_t width = kScreenWidth - kStampSize;
  int32_t height = kScreenHeight - kStampSize;

  // The corner is settled before the size, which is limited by what remains to its right and
  // below. With the corner at its furthest, that remainder is -1, so the size is raised to 1.
  void Correct() {
    count = std::clamp(count, 1, kMaxSparkles);
    left = std::clamp(left, kMargin, kScreenWidth - kMargin);
    top = std::clamp(top, kMargin, kScreenHeight - kMargin);
    width = std::max(std::min(width, kScreenWidth - kMargin - 1 - left), 1);
    height = std::max(std::min(height, kScreenHeight - kMargin - 1 - top), 1);
  }
};

struct Sparkle {
  int age = 0;
  int lifetime = 0;
  Point corner;

  /// 0..255: it rises over seven tenths of the life.
  int GetBrightness() const {
    // The lifetimes of 5 to 12 that MakeSparkle gives put the peak at 4 to 8, above zero and below
    // the lifetime, so neither division is by zero. With a lifetime of 10 the peak is at age 7:
    // age 3 gives 42 percent, or 107, and age 9 gives 33 percent, or 84.
    const int rise = (7 * lifetime + 5) / 10;
    const int percent = age > rise ? (lifetime - age) * 100 / (lifetime - rise) : age * 100 / rise;
    return percent * 255 / 100;
  }
};

Sparkle MakeSparkle(const SparkleParams& p) {
  Sparkle sparkle;
  sparkle.lifetime = Random() % 8 + 5;
  sparkle.corner.x = std::max(p.left + RandomWithin(p.width) - kMargin, kMargin);
  sparkle.corner.y = std::max(p.top + RandomWithin(p.height) - kMargin, kMargin);
  return sparkle;
}

using StampRow = std::array<Pixel, kStampSize>;

/// The picture's blue channel as greys; no rows when it is missing or too small.
std::vector<StampRow> LoadStamp() {
  const CPicture picture("sys\\kirakira");
  // The loops below read 64 pixels from each of 64 rows with no further check, so a smaller
  // picture has to be turned down here.
  if (!picture.HasColors() || !picture.GetRect().Contains(Rect{0, 0, kStampSize, kStampSize})) {
    return {};
  }
  std::vector<StampRow> stamp(kStampSize);
  for (int y = 0; y < kStampSize; ++y) {
    for (int x = 0; x < kStampSize; ++x) stamp[y][x] = GreyPixel(ToRgb(picture.GetRow(y)[x]).b);
  }
  return stamp;
}

class CEffectSparkles : public Effect<SparkleParams> {
 public:
  static constexpr EffectTraits kTraits{
      .fixedFrames = 99999, .redrawsAtEnd = true, .restartArguments = 6};
  using Effect::Effect;

  void OnStart(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    for (Sparkle& sparkle : std::span(sparkles_).first(p.count)) {
      sparkle = MakeSparkle(p);
      // Random ages keep the first sparkles from growing and fading in step.
      sparkle.age = Random() % sparkle.lifetime;
    }
  }

  void Draw(EffectLayerRecord& record, int) override {
    if (stamp_.empty()) return;
    const auto p = record.Read<Params>();
    for (Sparkle& sparkle : std::span(sparkles_).first(p.count)) {
      // The age is raised before the test, so it stays below the lifetime when the brightness is
      // worked out. A new sparkle begins at age 0, which is dark.
      if (++sparkle.age >= sparkle.lifetime) sparkle = MakeSparkle(p);
      Stamp(sparkle);
    }
  }

 private:
  void Stamp(const Sparkle& sparkle) const {
    // The stamp is darkened by subtraction, not scaled: at brightness 155, 100 is taken off, so a
    // grey of 200 keeps 100 while greys below 100 have nothing left. That is why the core shows
    // first and goes last.
    const int dimming = sparkle.GetBrightness() - 255;
    StampRow light;
    for (int y = 0; y < kStampSize; ++y) {
      AddColorRow(light.data(), stamp_[y].data(), {dimming, dimming, dimming}, kStampSize);
      AddLightRow(sparkle.corner + Point{0, y}, light);
    }
  }

  const std::vector<StampRow> stamp_ = LoadStamp();
  std::array<Sparkle, kMaxSparkles> sparkles_;
};

}  // namespace

EffectTable GetSparkleEffects() {
  static constexpr EffectEntry kEffects[] = {Entry<CEffectSparkles>(kEffectSparkles, "Sparkles")};
  return kEffects;
}

}  // namespace hextale
