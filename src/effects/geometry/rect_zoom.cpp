// Zooms between the whole screen and a rectangle on it, for pictures of exactly the screen's size.
#include "effects/common/effect.h"
#include "effects/geometry/picked_rows.h"

namespace hextale {
namespace {

/// Brings the start of a stretch onto the screen, and cuts its length at the far edge.
void FitOnScreen(int32_t& start, int32_t& length, int screenLength) {
  start = std::clamp(start, 0, screenLength - 1);
  length = std::min(length, screenLength - start);
}

struct ShrinkToRectParams {
  int32_t frames = 20;
  int32_t x = kScreenWidth / 4;
  int32_t y = kScreenHeight / 4;
  int32_t width = kScreenWidth - 2 * x;
  int32_t height = kScreenHeight - 2 * y;
  Easing easing;

  void Correct() {
    FitOnScreen(x, width, kScreenWidth);
    FitOnScreen(y, height, kScreenHeight);
    width = std::max(width, 1);
    height = std::max(height, 1);
  }
};

/// The rectangle with each edge moved `weight` 256ths of its way to the screen's.
Rect GrowTowardsScreen(const ShrinkToRectParams& p, int weight) {
  const auto move = [=](int edge, int goal) { return edge + (goal - edge) * weight / kFullWeight; };
  const Point corner{move(p.x, 0), move(p.y, 0)};
  return Rect::At(corner, {move(p.x + p.width, kScreenWidth) - corner.x,
                           move(p.y + p.height, kScreenHeight) - corner.y});
}

Pixel AverageBlock(const Pixel* corner, int side) {
  Rgb sum;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Rgb color = ToRgb(corner[y * kScreenWidth + x]);
      sum = {sum.r + color.r, sum.g + color.g, sum.b + color.b};
    }
  }
  const int area = side * side;
  return ToPixel({sum.r / area, sum.g / area, sum.b / area});
}

void PutAveraged(const CPicture& picture, const Rect& area, int side) {
  for (int y = 0; y < area.h; ++y) {
    const Pixel* blocks = picture.GetRow(y * side);
    Pixel* screen = GetScreenRow(area.y + y) + area.x;
    for (int x = 0; x < area.w; ++x) screen[x] = AverageBlock(blocks + x * side, side);
  }
}

void PutNearest(const CPicture& picture, const Rect& area) {
  RowPicks columns;
  for (int x = 0; x < area.w; ++x) columns[x] = x * kScreenWidth / area.w;
  const int rowStep = kScreenHeight * 256 / area.h;
  for (int y = 0; y < area.h; ++y) {
    GatherRow(GetScreenRow(area.y + y) + area.x, picture.GetRow(y * rowStep / 256), columns.data(),
              area.w);
  }
}

/// The whole picture inside a rectangle that grows to fill the screen.
class CEffectShrinkToRect : public Effect<ShrinkToRectParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false, .redrawsAtEnd = true};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kColors);
    if (!picture || picture->GetRect() != kScreenRect) return;
    const auto p = record.Read<Params>();
    const Rect area = GrowTowardsScreen(p, Ease(record, 0, kFullWeight, p.easing));
    for (const int side : {2, 3, 4, 5}) {
      if (area.GetSize() == Size{kScreenWidth / side, kScreenHeight / side}) {
        return PutAveraged(*picture, area, side);
      }
    }
    PutNearest(*picture, area);
  }
};

struct ZoomIntoRectParams {
  int32_t frames = 20;
  int32_t x = kScreenWidth / 4;
  int32_t y = kScreenHeight / 4;
  int32_t width = kScreenWidth / 2;
  int32_t height = kScreenHeight / 2;
  Easing easing;
  int32_t toPercent = 100;
  int32_t fromPercent = 0;

  void Correct() {
    FitOnScreen(x, width, kScreenWidth);
    FitOnScreen(y, height, kScreenHeight);
  }
};

/// What is in view at `amount` ten-thousandths of the way from the whole picture to the rectangle.
Rect GetZoomWindow(const ZoomIntoRectParams& p, int32_t amount) {
  const auto move = [=](int edge, int64_t goal, int screenLength) {
    const int64_t moved = edge + ((goal - edge) * amount + 5000) / 10000;
    return std::clamp(Saturate(moved), 0, screenLength);
  };
  const Rect goal{p.x, p.y, p.width, p.height};
  const Point corner{move(0, goal.x, kScreenWidth), move(0, goal.y, kScreenHeight)};
  return Rect::At(corner, {move(kScreenWidth, goal.Right() - 1, kScreenWidth) - corner.x,
                           move(kScreenHeight, goal.Bottom() - 1, kScreenHeight) - corner.y});
}

/// Closes in on the picture until a rectangle of it fills the screen.
class CEffectZoomIntoRect : public Effect<ZoomIntoRectParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false, .redrawsAtEnd = true};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kColors);
    if (!picture || picture->GetRect() != kScreenRect) return;
    const auto p = record.Read<Params>();
    const Rect window =
        GetZoomWindow(p, Ease(record, p.fromPercent * 100, p.toPercent * 100, p.easing));
    if (!window.IsEmpty()) picture->PutStretch(kScreenRect, window, 100, /*transparent=*/false);
  }
};

}  // namespace

EffectTable GetRectZoomEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectShrinkToRect>(kEffectShrinkToRect, "Shrink to rectangle"),
      Entry<CEffectZoomIntoRect>(kEffectZoomIntoRect, "Zoom into rectangle"),
  };
  return kEffects;
}

}  // namespace hextale
