// Shapes that close over the screen: the iris, the letterbox and the box of four bars.
#include <algorithm>
#include <cmath>

#include "base/arithmetic.h"
#include "effects/common/effect.h"
#include "media/graphics/primitives.h"
#include "media/graphics/row_kernels.h"

namespace hextale {
namespace {

/// The radius from which on an iris counts as fully open.
double GetOpenRadius() {
  // The distance from the middle of a side edge to a far corner, more than a circle in the centre
  // needs. On a 640 by 480 screen it is about 683, while the corners are 400 from the centre.
  return std::sqrt(kScreenWidth * kScreenWidth + kScreenHeight * kScreenHeight / 4);
}

struct IrisParams {
  int32_t frames = 20;
  int32_t centerX = kScreenWidth / 2;
  int32_t centerY = kScreenHeight / 2;
  int32_t toRadius = 60;
  int32_t fromRadius = ToInt(GetOpenRadius());
  ColorParam color;
};

/// Fills all that is outside a circle.
class CEffectIris : public Effect<IrisParams> {
 public:
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    const double radius = GetRadius(record, p);
    const Pixel color = ToPixel(p.color);
    for (int y = 0; y < kScreenHeight; ++y) {
      const double dy = static_cast<double>(y) - p.centerY;
      // Half the width of the circle in this row. In rows beyond the circle the difference is
      // negative, so it is held at 0 before the root.
      const int64_t reach = RoundToInt(std::sqrt(std::max(radius * radius - dy * dy, 0.0)));
      // The outline itself is filled, so a reach of 0 leaves nothing open.
      Pixel* row = GetScreenRow(y);
      // With the centre at 100 and a reach of 3, columns 0 to 97 and those from 103 on are filled,
      // which leaves 98 to 102 open.
      const int right = ClampColumn(p.centerX + reach);
      FillRow(row, color, ClampColumn(p.centerX - reach + 1));
      FillRow(row + right, color, kScreenWidth - right);
    }
  }

  bool Finish(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    // At radius 1, the least that GetRadius returns, a single pixel is still open, so this counts
    // as closed. A final radius between the two limits calls neither end.
    if (p.toRadius <= 1) {
      EndInColor(record, p.color);
    } else if (p.toRadius >= RoundToInt(GetOpenRadius())) {
      EndEffect(record, EffectEnd::kNormalDisplayOrOff);
    }
    return true;
  }

 private:
  static int32_t GetRadius(const EffectLayerRecord& record, const Params& p) {
    // Without any frames this counts as frame 1 of 1, which gives the final radius instead of
    // dividing by zero.
    const int64_t frame = record.frameCount < 1 ? 1 : record.frame;
    const int64_t total = std::max(record.frameCount, 1);
    // Half the total is added to round: from 60 to 400, frame 5 of 20 gives (1700 + 10) / 20 = 85
    // and so a radius of 145.
    const int64_t change = ((int64_t{p.toRadius} - p.fromRadius) * frame + total / 2) / total;
    return std::max(Saturate(p.fromRadius + change), 1);
  }

  static int ClampColumn(int64_t x) { return std::clamp(Saturate(x), 0, kScreenWidth); }
};

struct LetterboxParams {
  int32_t frames = 20;
  int32_t topBar = 100;
  int32_t gap = 100;
  ColorParam toColor;
  Easing barEasing;
  // By default the colour stays the same throughout. The initializers read toColor, which must
  // stay above them.
  int32_t fromRed = toColor.r;
  int32_t fromGreen = toColor.g;
  int32_t fromBlue = toColor.b;
  Easing colorEasing;
};

class CEffectLetterbox : public Effect<LetterboxParams> {
 public:
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    // The lower bar takes what the upper one and the gap leave: 280 on a screen 480 high with the
    // defaults.
    const int bottomBar = kScreenHeight - p.gap - p.topBar;
    const int top = std::clamp(Ease(record, 0, p.topBar, p.barEasing), 0, kScreenHeight);
    // Limited to the rows that the top bar leaves, so that the bars never overlap.
    const int bottom = std::clamp(Ease(record, 0, bottomBar, p.barEasing), 0, kScreenHeight - top);
    const Rgb fromColor{p.fromRed, p.fromGreen, p.fromBlue};
    const Rgb color = EaseColor(record, fromColor, p.toColor, p.colorEasing);
    FillBox({0, 0, kScreenWidth, top}, color);
    FillBox({0, kScreenHeight - bottom, kScreenWidth, bottom}, color);
  }
};

/// Any other value adds the colour.
enum class BarKind : int32_t { kSolid, kTranslucent };

struct BoxWipeParams {
  int32_t frames = 20;
  int32_t x = kScreenWidth / 4;
  int32_t y = kScreenHeight / 4;
  int32_t width = kScreenWidth / 2;
  int32_t height = kScreenHeight / 2;
  int32_t thickness = 1;
  int32_t red = 255;
  int32_t green = 255;
  int32_t blue = 255;
  BarKind kind = BarKind::kSolid;
  Easing easing;
  int32_t fromPercent = 0;
  int32_t translucency = 50;

  void Correct() {
    // x and y come first, because the limits of width and height depend on them. They leave at
    // least one pixel, so those upper limits never fall below 1.
    x = std::clamp(x, 0, kScreenWidth - 1);
    y = std::clamp(y, 0, kScreenHeight - 1);
    width = std::clamp(width, 1, kScreenWidth - x);
    height = std::clamp(height, 1, kScreenHeight - y);
    thickness = std::clamp(thickness, 1, std::min(kScreenWidth, kScreenHeight));
  }
};

/// Four bars move from the edges of the screen to those of a rectangle.
class CEffectBoxWipe : public Effect<BoxWipeParams> {
 public:
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    constexpr int kArrived = 10000;
    const auto p = record.Read<Params>();
    // Progress is in ten-thousandths, so the bars can move in finer steps than percent would
    // allow.
    const int progress = Ease(record, p.fromPercent * (kArrived / 100), kArrived, p.easing);
    const auto travel = [&](int distance) { return MulDiv(distance, progress, kArrived); };
    // The bar's outer edge is brought to that of the rectangle. With x = 160, width 320 and
    // thickness 1 on a screen 640 wide, it goes from 639 to 479, the last column inside.
    const int right = kScreenWidth - p.thickness + travel(p.x + p.width - kScreenWidth);
    const int bottom = kScreenHeight - p.thickness + travel(p.y + p.height - kScreenHeight);
    for (const int x : {travel(p.x), right}) DrawBar({x, 0, p.thickness, kScreenHeight}, p);
    for (const int y : {travel(p.y), bottom}) DrawBar({0, y, kScreenWidth, p.thickness}, p);
  }

 private:
  static void DrawBar(const Rect& bar, const Params& p) {
    const Rgb color{p.red, p.green, p.blue};
    switch (p.kind) {
      case BarKind::kSolid:
        return FillBox(bar, color);
      case BarKind::kTranslucent:
        return FillBoxTranslucent(bar, color, p.translucency);
      default:
        return AddColorBox(bar, color);
    }
  }
};

}  // namespace

EffectTable GetScreenWipeEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectIris>(kEffectIris, "Iris"),
      Entry<CEffectLetterbox>(kEffectLetterbox, "Letterbox"),
      Entry<CEffectBoxWipe>(kEffectBoxWipe, "Box wipe"),
  };
  return kEffects;
}

}  // namespace hextale
