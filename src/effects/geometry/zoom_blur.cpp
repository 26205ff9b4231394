// Blends an enlarged copy of the screen over the screen. It needs no second buffer: each quarter is
// walked from its corner to the centre, so a pixel's source, which lies further in, is still fresh.
#include "effects/common/effect.h"
#include "effects/geometry/picked_rows.h"

namespace hextale {
namespace {

constexpr int32_t KeepOffEdges(int32_t at, int screenLength) {
  return std::clamp(at, 1, screenLength - 2);
}

struct ZoomBlurParams {
  int32_t frames = 20;
  int32_t toCenterX = kScreenWidth / 2;
  int32_t toCenterY = kScreenHeight / 2;
  int32_t toZoom = 105;
  int32_t fromZoom = toZoom;
  int32_t toBlend = 20;  ///< The copy's share, in percent.
  int32_t fromBlend = toBlend;
  Easing zoomEasing;
  Easing blendEasing;
  int32_t fromCenterX = KeepOffEdges(toCenterX, kScreenWidth);
  int32_t fromCenterY = KeepOffEdges(toCenterY, kScreenHeight);

  void Correct() {
    toCenterX = KeepOffEdges(toCenterX, kScreenWidth);
    toCenterY = KeepOffEdges(toCenterY, kScreenHeight);
  }
};

/// The columns or rows from one edge of the screen to the centre.
class Walk {
 public:
  /// `edge` is 0 or `screenLength`.
  Walk(int edge, int center, int screenLength, double zoom)
      : screenLength_(screenLength), forwards_(edge == 0), count_(std::abs(center - edge)) {
    const double source = (edge - center) * 100 / zoom + center;
    start_ = std::clamp(ToInt(source * kFixed16One), 0, screenLength * kFixed16One - 1);
    step_ = ToInt((center - source) / std::max(count_, 1) * kFixed16One);
  }

  int GetCount() const { return count_; }
  int GetLowestTarget() const { return forwards_ ? 0 : screenLength_ - count_; }
  int GetTarget(int step) const { return forwards_ ? step : screenLength_ - 1 - step; }
  int GetSource(int step) const {
    return std::clamp(WholePart(start_ + step * step_), 0, screenLength_ - 1);
  }
  /// At a very slight zoom, rounding lets the last steps read what an earlier one has written.
  bool ReadsBehind(int step) const {
    return forwards_ ? GetSource(step) < GetTarget(step) : GetSource(step) > GetTarget(step);
  }

 private:
  int screenLength_;
  bool forwards_;
  int count_;
  Fixed16 start_;
  Fixed16 step_;
};

void BlendQuarter(const Walk& columns, const Walk& rows, MixWeights weights) {
  RowPicks sources;
  bool readsBehind = false;
  for (int i = 0; i < columns.GetCount(); ++i) {
    sources[columns.GetTarget(i)] = columns.GetSource(i);
    readsBehind = readsBehind || columns.ReadsBehind(i);
  }

  std::array<Pixel, kScreenWidth> enlarged;
  for (int step = 0; step < rows.GetCount(); ++step) {
    Pixel* target = GetScreenRow(rows.GetTarget(step));
    const Pixel* source = GetScreenRow(rows.GetSource(step));
    const auto blend = [&](int x, int count) {
      GatherRow(enlarged.data(), source, &sources[x], count);
      MixRow(target + x, enlarged.data(), target + x, weights, count);
    };
    if (readsBehind && source == target) {
      for (int i = 0; i < columns.GetCount(); ++i) blend(columns.GetTarget(i), 1);
    } else {
      blend(columns.GetLowestTarget(), columns.GetCount());
    }
  }
}

class CEffectZoomBlur : public Effect<ZoomBlurParams> {
 public:
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    const Point center{
        std::clamp(Interpolate(record, p.fromCenterX, p.toCenterX), 0, kScreenWidth - 1),
        std::clamp(Interpolate(record, p.fromCenterY, p.toCenterY), 0, kScreenHeight - 1)};
    const double zoom =
        std::max(Ease(record, p.fromZoom * 100, p.toZoom * 100, p.zoomEasing) * 0.01, 100.0);
    const int blend = std::clamp(Ease(record, p.fromBlend, p.toBlend, p.blendEasing), 0, 100);
    for (const int edgeY : {0, kScreenHeight}) {
      for (const int edgeX : {0, kScreenWidth}) {
        BlendQuarter({edgeX, center.x, kScreenWidth, zoom}, {edgeY, center.y, kScreenHeight, zoom},
                     {PercentToWeight(blend), PercentToWeight(100 - blend)});
      }
    }
  }
};

}  // namespace

EffectTable GetZoomBlurEffects() {
  static constexpr EffectEntry kEffects[] = {Entry<CEffectZoomBlur>(kEffectZoomBlur, "Zoom blur")};
  return kEffects;
}

}  // namespace hextale
